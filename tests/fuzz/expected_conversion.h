#pragma once

// The fuzzer's own statement of the rules by which the movement's doubles become the integers
// the host sees, and of the constants its arithmetic uses, written apart from the module's so
// that a fault in either shows as a difference.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace orvant::fuzz {

constexpr double ExpectedTwoPi = 6.283185307;
constexpr double ExpectedDegToRad = 0.017453292519444445;
constexpr double ExpectedRadToDeg = 57.29577951471995;
constexpr double ExpectedVelocityScale = 50.0;
constexpr double ExpectedSpiralEpsilon = 0.00001;

// Toward zero, to 64 bits; NaN and values beyond the 64-bit range give the integer indefinite.
inline std::int64_t ExpectedTruncation(double value) {
    if (std::isnan(value) || value >= 0x1p63 || value < -0x1p63) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(std::trunc(value));
}

// The low 32 bits, as a signed 32-bit number.
inline std::int32_t ExpectedLow32(std::int64_t value) {
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    std::int32_t result = 0;
    std::memcpy(&result, &low, sizeof result);
    return result;
}

// The low 16 bits, as a signed 16-bit number, widened with its sign.
inline std::int32_t ExpectedLow16(std::int64_t value) {
    const auto low = static_cast<std::uint16_t>(static_cast<std::uint64_t>(value));
    std::int16_t result = 0;
    std::memcpy(&result, &low, sizeof result);
    return result;
}

} // namespace orvant::fuzz
