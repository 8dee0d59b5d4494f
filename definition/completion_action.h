#pragma once

// What a movement does when its spiral radius leaves the band between its two limits.

#include <cstdint>

namespace orvant {

constexpr std::int32_t CompletionStop = 0;
constexpr std::int32_t CompletionReset = 1;
constexpr std::int32_t CompletionReverseSpiral = 2;
constexpr std::int32_t CompletionReverseMovement = 3;

} // namespace orvant
