// Checks of loading and freeing the module again and again.
#include "contract/exports.h"
#include "platform/loaded_module.h"
#include "validate/areas.h"

namespace validate {

void checkReloading(Suite& suite, const std::string& modulePath) {
    constexpr int Cycles = 50;
    suite.run("load, use and free the module " + std::to_string(Cycles) + " times", [&](Check& c) {
        for (int cycle = 1; cycle <= Cycles && c.passed(); ++cycle) {
            const std::string when = "cycle " + std::to_string(cycle) + ": ";
            host::Module module;
            std::string error;
            if (!module.load(modulePath, error)) {
                c.fail(when + error);
                break;
            }
            c.equal(when + "GetNumberOfMvts", module.getNumberOfMvts(), 1);
            host::Owned<host::Definition> definition(
                host::Definition(module.createMvt(contract::CircularMvtId)));
            c.expect(static_cast<bool>(definition), when + NoDefinition);
            definition.reset();
            module.unload();
            c.expect(!platform::isModuleLoaded(modulePath),
                     when + "still loaded after it was freed");
        }
    });
}

} // namespace validate
