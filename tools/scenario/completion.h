#pragma once

// The completion actions, numbered as the module numbers them, with the words authors write for
// them (onCompletion=reverse-spiral). Any other number is no completion action: the spiral then
// runs on past its band.

#include <cstdint>

namespace scenario {

enum class Completion : std::int32_t {
    Stop = 0,
    Reset = 1,
    ReverseSpiral = 2,
    ReverseMovement = 3
};

inline constexpr const char* CompletionWords[] = {"stop", "reset", "reverse-spiral",
                                                  "reverse-movement"};
inline constexpr std::int32_t CompletionCount = 4;

inline constexpr bool IsCompletion(std::int32_t value) {
    return value >= 0 && value < CompletionCount;
}

// The word of a completion action, or null for a number that is none.
inline const char* CompletionWord(std::int32_t value) {
    return IsCompletion(value) ? CompletionWords[value] : nullptr;
}

} // namespace scenario
