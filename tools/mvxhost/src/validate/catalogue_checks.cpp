// Checks of the exports, the catalogue and CreateMvt.
#include <cstring>

#include "contract/exports.h"
#include "contract/resources.h"
#include "platform/loaded_module.h"
#include "validate/areas.h"

namespace validate {
namespace {

void checkExports(Suite& suite, const Context& context) {
    for (const contract::Export& entry : contract::AllExports) {
        suite.run(
            std::string("export ") + entry.name + " by name and ordinal " +
                std::to_string(entry.ordinal),
            [&](Check& c) {
                const void* byName = platform::findExport(context.module.handle(), entry.name);
                const void* byOrdinal = platform::findExportByOrdinal(
                    context.module.handle(), static_cast<std::uint16_t>(entry.ordinal));
                c.expect(byName != nullptr, "no export by that name");
                c.expect(byOrdinal != nullptr, "no export with that ordinal");
                c.expect(byName == byOrdinal, "the name and the ordinal give different functions");
            });
    }
    suite.run("ordinal 1 is not assigned", [&](Check& c) {
        c.expect(platform::findExportByOrdinal(context.module.handle(), 1) == nullptr,
                 "ordinal 1 is exported");
    });
}

void checkNames(Suite& suite, const Context& context) {
    suite.run("GetNumberOfMvts returns 1 on every call", [&](Check& c) {
        for (int call = 1; call <= 3; ++call) {
            c.equal("call " + std::to_string(call), context.module.getNumberOfMvts(), 1);
        }
    });

    struct NameCase {
        std::int32_t size;
        const char* expected;
    };
    for (const NameCase& nameCase : {NameCase{64, "Circular movement"}, NameCase{9, "Circular"}}) {
        suite.run("GetMvtName(0, buffer, " + std::to_string(nameCase.size) + ")", [&](Check& c) {
            char buffer[80];
            std::memset(buffer, '#', sizeof buffer);
            context.module.getMvtName(0, buffer, nameCase.size);
            const std::size_t length = std::strlen(nameCase.expected);
            c.equal("text", std::string(buffer, strnlen(buffer, sizeof buffer)),
                    std::string(nameCase.expected));
            for (std::size_t i = length + 1; i < sizeof buffer; ++i) {
                if (buffer[i] != '#') {
                    c.fail("byte " + std::to_string(i) + " past the terminator was written");
                    break;
                }
            }
        });
    }
    for (std::int32_t index : {1, -1}) {
        suite.run("GetMvtName(" + std::to_string(index) + ") leaves the buffer untouched",
                  [&](Check& c) {
                      char buffer[64];
                      std::memset(buffer, '#', sizeof buffer);
                      context.module.getMvtName(index, buffer, sizeof buffer);
                      for (char byte : buffer) {
                          if (byte != '#') {
                              c.fail("the buffer was written");
                              break;
                          }
                      }
                  });
    }
}

void checkIdentifiers(Suite& suite, const Context& context) {
    suite.run("GetMvtID(0) is 0x314C5054 and GetMvtID(1) is 0", [&](Check& c) {
        c.equal("GetMvtID(0)", context.module.getMvtId(0), contract::CircularMvtId);
        c.equal("GetMvtID(1)", context.module.getMvtId(1), 0u);
        c.equal("GetMvtID(-1)", context.module.getMvtId(-1), 0u);
    });
    suite.run("GetMvtIcon(0) is a 32 x 32 icon and GetMvtIcon(1) is null", [&](Check& c) {
        const platform::IconHandle icon = context.module.getMvtIcon(0);
        if (!c.expect(icon != nullptr, "GetMvtIcon(0) gave null")) {
            return;
        }
        platform::IconFacts facts;
        if (!c.expect(platform::describeIcon(icon, facts), "the handle is no icon")) {
            return;
        }
        c.equal("width", static_cast<std::int32_t>(facts.width), contract::IconSize);
        c.equal("height", static_cast<std::int32_t>(facts.height), contract::IconSize);
        c.equal("a second GetMvtIcon(0)", static_cast<const void*>(context.module.getMvtIcon(0)),
                static_cast<const void*>(icon));
        c.equal("GetMvtIcon(1)", static_cast<const void*>(context.module.getMvtIcon(1)),
                static_cast<const void*>(nullptr));
    });
}

void checkCreation(Suite& suite, const Context& context) {
    suite.run("CreateMvt(0x314C5054) gives a definition", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        definitionsMade(c, definition);
    });
    for (std::uint32_t identifier : {0x54504C31u, 0u}) {
        suite.run("CreateMvt(" + hex(identifier) + ") is refused", [&](Check& c) {
            host::Owned<host::Definition> definition(
                host::Definition(context.module.createMvt(identifier)));
            c.expect(!definition, "CreateMvt gave a definition");
        });
    }
    suite.run("two CreateMvt calls give distinct definitions", [&](Check& c) {
        host::Owned<host::Definition> first = newDefinition(context);
        host::Owned<host::Definition> second = newDefinition(context);
        if (definitionsMade(c, first, second)) {
            c.expect(first->object() != second->object(), "the same object twice");
        }
    });
}

} // namespace

void checkCatalogue(Suite& suite, const Context& context) {
    checkExports(suite, context);
    checkNames(suite, context);
    checkIdentifiers(suite, context);
    checkCreation(suite, context);
}

} // namespace validate
