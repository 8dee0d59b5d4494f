// Checks of loading and freeing the module again and again.
#include "contract/exports.h"
#include "platform/loaded_module.h"
#include "validate/areas.h"

namespace validate {

void CheckReloading(Suite& suite, const std::string& modulePath) {
    constexpr int Cycles = 50;
    suite.Run("load, use and free the module " + std::to_string(Cycles) + " times", [&](Check& c) {
        for (int cycle = 1; cycle <= Cycles && c.Passed(); ++cycle) {
            const std::string when = "cycle " + std::to_string(cycle) + ": ";
            host::Module module;
            std::string error;
            if (!module.Load(modulePath, error)) {
                c.Fail(when + error);
                break;
            }
            c.Equal(when + "GetNumberOfMvts", module.GetNumberOfMvts(), 1);
            host::Owned<host::Definition> definition(
                host::Definition(module.CreateMvt(contract::CircularMvtId)));
            c.Expect(static_cast<bool>(definition), when + NoDefinition);
            definition.Reset();
            module.Unload();
            c.Expect(!platform::IsModuleLoaded(modulePath),
                     when + "still loaded after it was freed");
        }
    });
}

} // namespace validate
