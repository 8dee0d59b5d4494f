#pragma once

// The three rules by which a double becomes an integer the host sees. Each is written without
// undefined or implementation-defined behaviour, so every build stores the same bits.

#include <cmath>
#include <cstdint>

// ORVANT_PORTABLE_CONVERSION takes the way without SSE2 on any target, so that its tests can
// run it where the WebAssembly build does not.
#if defined(__SSE2__) && !defined(ORVANT_PORTABLE_CONVERSION)
#define ORVANT_SSE2_CONVERSION 1
#include <emmintrin.h>
#endif

namespace orvant {

// Truncates toward zero to 64 bits. NaN and values outside the 64-bit range give INT64_MIN,
// the "integer indefinite" that both the x87 and the SSE conversions produce.
inline std::int64_t TruncateToInt64(double value) {
    // Nearly every value lies within 2^31, where the 32-bit truncation gives the same integer:
    // on the 32-bit target one SSE2 instruction instead of an x87 store that must switch the
    // control word to truncation and back. The common way is told to the compiler, so that it
    // falls straight through.
#if defined(ORVANT_SSE2_CONVERSION)
    // The instruction itself tells which values it cannot hold, NaN among them: it answers
    // INT32_MIN for them, so no range test is needed first. INT32_MIN itself, which -2^31 also
    // gives, takes the long way and comes out the same.
    const std::int32_t truncated = _mm_cvttsd_si32(_mm_set_sd(value));
    if (__builtin_expect(static_cast<long>(truncated != INT32_MIN), 1L) != 0) {
        return truncated;
    }
#else
    constexpr double beyondInt32 = 2147483648.0; // 2^31, exact
    if (__builtin_expect(static_cast<long>(std::fabs(value) < beyondInt32), 1L) != 0) {
        return static_cast<std::int32_t>(value);
    }
#endif
    constexpr double lowest = -9223372036854775808.0;       // -2^63, exact
    constexpr double beyondHighest = 9223372036854775808.0; // 2^63, exact
    if (!(value >= lowest && value < beyondHighest)) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(value);
}

// Keeps the low 32 bits, read as a signed number.
inline std::int32_t LowBits32(std::int64_t value) {
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    if (low >= 0x80000000u) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(low) - 0x100000000);
    }
    return static_cast<std::int32_t>(low);
}

// Keeps the low 16 bits, read as a signed 16-bit number and widened to 32 bits: the width of a
// position in the host's object.
inline std::int32_t LowBits16Signed(std::int64_t value) {
    const auto low = static_cast<std::int32_t>(static_cast<std::uint64_t>(value) & 0xFFFFu);
    // Moves the sign bit's weight from +2^15 to -2^15: the compiler sees a sign extension.
    return (low ^ 0x8000) - 0x8000;
}

} // namespace orvant
