// `mvxhost validate`: loading the module and running every area.
#include "validate/validate_command.h"

#include "usage_error.h"
#include "validate/areas.h"

#include <cstdio>

namespace validate {

int RunValidate(const std::string& modulePath, std::uint32_t seed) {
    {
        // A path that names no library is a bad command line, not a failed check.
        host::Module module;
        std::string error;
        if (!module.Load(modulePath, error) &&
            module.LastFailure() != host::Module::Failure::NoExport) {
            throw UsageError(error);
        }
    }
    Suite suite;
    std::printf("mvxhost validate %s (seed %u)\n", modulePath.c_str(), seed);
    {
        host::Module module;
        std::string error;
        suite.Run("load the module and find its five exports by name",
                  [&](Check& c) { c.Expect(module.Load(modulePath, error), error); });
        if (module.Handle() != nullptr) {
            host::AllocationCounter allocations;
            allocations.Install(module.Handle());
            const Context context{module, allocations, seed};
            CheckCatalogue(suite, context);
            CheckResources(suite, context);
            CheckDefinition(suite, context);
            CheckRecord(suite, context);
            CheckPropValues(suite, context);
            CheckPropertyTable(suite, context);
            CheckPropertyOperations(suite, context);
            CheckRuntimeLifecycle(suite, context);
            CheckStep(suite, context);
            CheckControl(suite, context);
            CheckActionCodes(suite, context);
            CheckRobustness(suite, context);
            CheckAllocations(suite, context);
        }
    }
    CheckReloading(suite, modulePath);
    suite.PrintSummary();
    return suite.Failed() == 0 ? 0 : 1;
}

} // namespace validate
