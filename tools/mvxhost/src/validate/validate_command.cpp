// `mvxhost validate`: loading the module and running the suites it asks for.
#include "validate/validate_command.h"

#include "contract/exports.h"
#include "failure.h"
#include "validate/areas.h"
#include "validate/contract_areas.h"

#include <algorithm>
#include <cstdio>

namespace orvant::mvxhost::validate {
namespace {

// Loads the module given on the command line, picks the suites to run and turns their outcome into
// a summary, reports and an exit code. With no suite named, the contract suite runs, and the
// circular one joins it if the module's catalogue offers that movement; a named suite runs
// regardless of the catalogue. The probe and each suite load the module into a Module object of
// their own, and the allocation counter is installed on its handle before the checks start.
bool Asked(const Selection& selection, const char* suite) {
    return std::find(selection.suites.begin(), selection.suites.end(), suite) !=
           selection.suites.end();
}

void RunContract(Suite& suite, module_calls::Module& module,
                 module_calls::AllocationCounter& allocations) {
    CheckContractCatalogue(suite, module);
    // An empty list leaves just the catalogue checks. The id is added to a context's label when
    // there are several movements, so that checks run once for each can be told apart.
    const std::vector<std::uint32_t> movements = OfferedMovements(module);
    for (std::uint32_t id : movements) {
        const Context context{module, allocations, id,
                              movements.size() > 1 ? " [" + Hex(id) + "]" : std::string()};
        CheckContractDefinition(suite, context);
        CheckContractSheet(suite, context);
        CheckContractRecord(suite, context);
        CheckContractRuntime(suite, context);
    }
}

// No area's outcome is looked at here, so a failure in one does not keep the next from running.
void RunCircular(Suite& suite, const Context& context) {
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

} // namespace

int RunValidate(const ValidateOptions& options) {
    const Selection& selection = options.selection;
    const std::string& modulePath = selection.modulePath;
    {
        // A path that names no library is a bad command line, not a failed check.
        module_calls::Module module;
        const Refusal refused = module.Load(modulePath);
        // A library that loads but lacks an export passes this point, so that the load check below
        // can record it as a failed check. Other refusals end the command with an exception
        // instead of an exit code.
        if (refused && module.LastProblem() != module_calls::Module::LoadProblem::NoExport) {
            throw Failure(*refused);
        }
    }
    Suite suite(selection);
    if (!selection.list) {
        std::printf("mvxhost validate %s (seed %u, level %d)\n", modulePath.c_str(), selection.seed,
                    selection.level);
    }
    const bool contract = selection.suites.empty() || Asked(selection, ContractSuite);
    bool offersCircular = false;
    if (contract) {
        suite.Begin(ContractSuite, "what every movement module of this host must do");
        {
            module_calls::Module module;
            // Loaded before the check, so that --list reads the catalogue too.
            const Refusal refused = module.Load(modulePath);
            suite.Run("load the module and find its five exports by name",
                      [&](Check& c) { c.Expect(!refused, refused ? refused->what() : ""); });
            // Tests the handle and not `refused`, because the checks need a loaded library to call
            // into.
            if (module.Handle() != nullptr) {
                module_calls::AllocationCounter allocations;
                allocations.Install(module.Handle());
                RunContract(suite, module, allocations);
            }
        }
        // Placed after the block so that the module and counter above are already destroyed when
        // the reloading starts.
        CheckReloading(suite, modulePath);
    }
    module_calls::Module module;
    const Refusal refused = module.Load(modulePath);
    if (!refused) {
        const std::vector<std::uint32_t> offered = OfferedMovements(module);
        // Stays false if the load was refused, so the circular suite then runs only when it was
        // asked for by name.
        offersCircular =
            std::find(offered.begin(), offered.end(), contract::CircularMvtId) != offered.end();
    }
    if (Asked(selection, CircularSuite) || (selection.suites.empty() && offersCircular)) {
        suite.Begin(CircularSuite, std::string("this movement's own promises (") +
                                       (offersCircular ? "the catalogue offers " : "asked for ") +
                                       Hex(contract::CircularMvtId) + ")");
        // The contract suite has recorded this load check already; repeating it would count one
        // load twice.
        if (!contract) {
            suite.Run("load the module and find its five exports by name", [&](Check& c) {
                c.Expect(module.Handle() != nullptr, refused ? refused->what() : "");
            });
        }
        if (module.Handle() != nullptr) {
            module_calls::AllocationCounter allocations;
            allocations.Install(module.Handle());
            RunCircular(suite,
                        Context{module, allocations, contract::CircularMvtId, std::string()});
        }
    }
    suite.PrintSummary();
    if (!selection.list) {
        WriteReports(options.reports, modulePath, selection, suite.Records());
    }
    // Any failed check gives 1.
    return suite.Failed() == 0 ? 0 : 1;
}

} // namespace orvant::mvxhost::validate
