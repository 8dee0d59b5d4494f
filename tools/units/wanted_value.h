#pragma once

// What the turn and the spiral helpers hold a wanted velocity to: the largest value a sheet's
// 32-bit field takes, when a quotient counts as whole, and a time or rate that can be met.

#include <cmath>
#include <cstdint>

namespace units::wanted {

inline constexpr double LargestValue = INT32_MAX;
// A quotient this close to a whole number is that number: what is left is rounding.
inline constexpr double WholeTolerance = 1e-9;

inline bool Positive(double number) {
    return std::isfinite(number) && number > 0;
}

} // namespace units::wanted
