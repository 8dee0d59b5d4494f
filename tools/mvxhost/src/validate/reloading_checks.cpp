// The contract suite's check of loading and freeing the module again and again.
#include "platform/loaded_module.h"
#include "validate/contract_areas.h"

namespace orvant::mvxhost::validate {

// Loads the module fifty times in a row, creating and destroying a definition each time before
// unloading, so that a reference left behind or a movement count that changes between loads shows
// up as a failure.
void CheckReloading(Suite& suite, const std::string& modulePath) {
    constexpr int Cycles = 50;
    suite.Run("load, use and free the module " + std::to_string(Cycles) + " times", [&](Check& c) {
        std::int32_t firstCount = 0;
        for (int cycle = 1; cycle <= Cycles && c.Passed(); ++cycle) {
            const std::string when = "cycle " + std::to_string(cycle) + ": ";
            module_calls::Module module;
            if (const Refusal refused = module.Load(modulePath)) {
                c.Fail(when + refused->what());
                break;
            }
            const std::int32_t count = module.GetNumberOfMvts();
            // The first load sets the expected count, so this check asks that later loads agree
            // with it, not that the number itself is right.
            if (cycle == 1) {
                firstCount = count;
            }
            c.Equal(when + "GetNumberOfMvts", count, firstCount);
            module_calls::Owned<module_calls::Definition> definition(
                module_calls::Definition(module.CreateMvt(module.GetMvtId(0))));
            c.Expect(static_cast<bool>(definition), when + NoDefinition);
            // The definition goes before Unload, because releasing it needs the module's code
            // still in memory.
            definition.Reset();
            module.Unload();
            c.Expect(!platform::IsModuleLoaded(modulePath),
                     when + "still loaded after it was freed");
        }
    });
}

} // namespace orvant::mvxhost::validate
