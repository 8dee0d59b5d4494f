// `mvxhost validate`: loading the module and running every area.
#include "validate/validate_command.h"

#include <cstdio>

#include "usage_error.h"
#include "validate/areas.h"

namespace validate {

int runValidate(const std::string& modulePath, std::uint32_t seed) {
    {
        // A path that names no library is a bad command line, not a failed check.
        host::Module module;
        std::string error;
        if (!module.load(modulePath, error) &&
            module.failure() != host::Module::Failure::NoExport) {
            throw UsageError(error);
        }
    }
    Suite suite;
    std::printf("mvxhost validate %s (seed %u)\n", modulePath.c_str(), seed);
    {
        host::Module module;
        std::string error;
        suite.run("load the module and find its five exports by name",
                  [&](Check& c) { c.expect(module.load(modulePath, error), error); });
        if (module.handle() != nullptr) {
            host::AllocationCounter allocations;
            allocations.install(module.handle());
            const Context context{module, allocations, seed};
            checkCatalogue(suite, context);
            checkResources(suite, context);
            checkDefinition(suite, context);
            checkRecord(suite, context);
            checkPropValues(suite, context);
            checkPropertyTable(suite, context);
            checkPropertyOperations(suite, context);
            checkRuntimeLifecycle(suite, context);
            checkStep(suite, context);
            checkControl(suite, context);
            checkActionCodes(suite, context);
            checkRobustness(suite, context);
            checkAllocations(suite, context);
        }
    }
    checkReloading(suite, modulePath);
    suite.printSummary();
    return suite.failed() == 0 ? 0 : 1;
}

} // namespace validate
