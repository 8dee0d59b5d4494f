/*
 * Turns an action code into words by its position in a fixed table. The codes run without gaps
 * from action::First to action::Last, so the distance from First is the index. The strings are
 * static, so a returned pointer stays valid and the caller must not free it.
 */
#include "action_names.h"

#include "../../contract/action_codes.h"

namespace run {

const char* actionName(std::int32_t code) {
    namespace action = contract::action;
    // The order must follow the codes. The assertion below checks only the number of entries, so
    // two swapped names would still compile.
    static const char* const names[] = {"set centre x",
                                        "set centre y",
                                        "set angular velocity",
                                        "set angle",
                                        "set radius",
                                        "set spiral velocity",
                                        "set min spiral radius",
                                        "set max spiral radius",
                                        "set on completion",
                                        "get centre x",
                                        "get centre y",
                                        "get angular velocity",
                                        "get angle",
                                        "get radius",
                                        "get spiral velocity",
                                        "get min spiral radius",
                                        "get max spiral radius"};
    static_assert(sizeof names / sizeof names[0] == action::Last - action::First + 1);
    // Checked before the subtraction is used as an index. First gives "set centre x" and First + 9
    // gives "get centre x".
    if (code < action::First || code > action::Last) {
        return nullptr;
    }
    return names[code - action::First];
}

} // namespace run
