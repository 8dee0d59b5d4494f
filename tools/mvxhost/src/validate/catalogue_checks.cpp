// Checks of this movement's catalogue entry and CreateMvt.
#include "contract/exports.h"
#include "contract/resources.h"
#include "platform/loaded_module.h"
#include "validate/areas.h"

#include <cstring>

namespace orvant::mvxhost::validate {
namespace {

void CheckNames(Suite& suite, const Context& context) {
    suite.Run("GetNumberOfMvts returns 1 on every call", [&](Check& c) {
        // Asks three times, so that an answer which changes after the first call is caught.
        for (int call = 1; call <= 3; ++call) {
            c.Equal("call " + std::to_string(call), context.module.GetNumberOfMvts(), 1);
        }
    });

    struct NameCase {
        std::int32_t size;
        const char* expected;
    };
    // Size 64 holds the whole name; size 9 leaves room for eight characters and the terminator, so
    // "Circular movement" must come back as "Circular".
    for (const NameCase& nameCase : {NameCase{64, "Circular movement"}, NameCase{9, "Circular"}}) {
        suite.Run("GetMvtName(0, buffer, " + std::to_string(nameCase.size) + ")", [&](Check& c) {
            // Larger than either size passed to the module, so a write beyond the stated size
            // lands inside this array and can be seen.
            char buffer[80];
            std::memset(buffer, '#', sizeof buffer);
            context.module.GetMvtName(0, buffer, nameCase.size);
            const std::size_t length = std::strlen(nameCase.expected);
            // The bounded length keeps the read inside the array when no terminator was written;
            // the text then runs on into the '#' filling and the comparison fails.
            c.Equal("text", std::string(buffer, strnlen(buffer, sizeof buffer)),
                    std::string(nameCase.expected));
            // Everything after the terminator must be untouched, even within the stated size: for
            // size 9 that is bytes 9 to 79, for size 64 bytes 18 to 79. Padding the rest with
            // zeros therefore fails.
            for (std::size_t i = length + 1; i < sizeof buffer; ++i) {
                if (buffer[i] != '#') {
                    c.Fail("byte " + std::to_string(i) + " past the terminator was written");
                    break;
                }
            }
        });
    }
    // The indexes just past and just before the single entry.
    for (std::int32_t index : {1, -1}) {
        suite.Run("GetMvtName(" + std::to_string(index) + ") leaves the buffer untouched",
                  [&](Check& c) {
                      char buffer[64];
                      std::memset(buffer, '#', sizeof buffer);
                      context.module.GetMvtName(index, buffer, sizeof buffer);
                      for (char byte : buffer) {
                          if (byte != '#') {
                              c.Fail("the buffer was written");
                              break;
                          }
                      }
                  });
    }
}

void CheckIdentifiers(Suite& suite, const Context& context) {
    suite.Run("GetMvtID(0) is 0x314C5054 and GetMvtID(1) is 0", [&](Check& c) {
        c.Equal("GetMvtID(0)", context.module.GetMvtId(0), contract::CircularMvtId);
        c.Equal("GetMvtID(1)", context.module.GetMvtId(1), 0u);
        c.Equal("GetMvtID(-1)", context.module.GetMvtId(-1), 0u);
    });
    suite.Run("GetMvtIcon(0) is a 32 x 32 icon and GetMvtIcon(1) is null", [&](Check& c) {
        const platform::IconHandle icon = context.module.GetMvtIcon(0);
        // The later steps need a real handle, so a null one ends the check with this single
        // failure.
        if (!c.Expect(icon != nullptr, "GetMvtIcon(0) gave null")) {
            return;
        }
        platform::IconFacts facts;
        if (!c.Expect(platform::DescribeIcon(icon, facts), "the handle is no icon")) {
            return;
        }
        c.Equal("width", static_cast<std::int32_t>(facts.width), contract::IconSize);
        c.Equal("height", static_cast<std::int32_t>(facts.height), contract::IconSize);
        // Repeated calls must give the same handle, not a new icon each time.
        c.Equal("a second GetMvtIcon(0)", static_cast<const void*>(context.module.GetMvtIcon(0)),
                static_cast<const void*>(icon));
        c.Equal("GetMvtIcon(1)", static_cast<const void*>(context.module.GetMvtIcon(1)),
                static_cast<const void*>(nullptr));
    });
}

void CheckCreation(Suite& suite, const Context& context) {
    // Nothing is asserted here: the result depends on what NewDefinition reports to the Check and
    // on faults during its calls.
    suite.Run("CreateMvt(0x314C5054) gives a definition", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
    });
    // 0x54504C31 is the valid identifier 0x314C5054 with its bytes in reverse order, so a module
    // that reads them the wrong way round is caught.
    for (std::uint32_t identifier : {0x54504C31u, 0u}) {
        suite.Run("CreateMvt(" + Hex(identifier) + ") is refused", [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition(
                module_calls::Definition(context.module.CreateMvt(identifier)));
            c.Expect(!definition, "CreateMvt gave a definition");
        });
    }
    // Both definitions are held at the same time; if the first were released before the second was
    // made, equal addresses would prove nothing.
    suite.Run("two CreateMvt calls give distinct definitions", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> first = NewDefinition(c, context);
        module_calls::Owned<module_calls::Definition> second = NewDefinition(c, context);
        if ((first && second)) {
            c.Expect(first->Object() != second->Object(), "the same object twice");
        }
    });
}

} // namespace

void CheckCatalogue(Suite& suite, const Context& context) {
    CheckNames(suite, context);
    CheckIdentifiers(suite, context);
    CheckCreation(suite, context);
}

} // namespace orvant::mvxhost::validate
