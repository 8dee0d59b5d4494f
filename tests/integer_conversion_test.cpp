// The runtime's conversion of a double to a 32-bit integer, against the fuzzer's reference.
#include "runtime/integer_conversion.h"
#include "tests/fuzz/expected_conversion.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace orvant {
namespace {

TEST(IntegerConversionTest, TruncatesTowardZeroAndGivesTheIndefiniteIntegerOutOfRange) {
    struct Case {
        double value;
        std::int64_t expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {199.99999999999997, 199},
        {-70.71067811865476, -70},
        {-0.5, 0},
        {4294967295.0, 4294967295},
        {-9223372036854775808.0, INT64_MIN},          // -2^63 itself is in range
        {9223372036854774784.0, 9223372036854774784}, // the largest double below 2^63
        {9223372036854775808.0, INT64_MIN},           // 2^63
        {-9223372036854777856.0, INT64_MIN},          // the next double below -2^63
        {1e300, INT64_MIN},
        {infinity, INT64_MIN},
        {-infinity, INT64_MIN},
        {nan, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateToInt64(c.value), c.expected) << "value " << c.value;
    }
}

TEST(IntegerConversionTest, KeepsTheLowBits) {
    struct Case {
        std::int64_t value;
        std::int32_t low32;
        std::int32_t low16;
    };
    const Case cases[] = {
        {0, 0, 0},
        {250, 250, 250},
        {-70, -70, -70},
        {32767, 32767, 32767},
        {32768, 32768, -32768},
        {32777, 32777, -32759},
        {40000, 40000, -25536},
        {-40000, -40000, 25536},
        {-32768, -32768, -32768},
        {-32769, -32769, 32767},
        {65536, 65536, 0},
        {2147483647, 2147483647, -1},
        {2147483648, INT32_MIN, 0},
        {4294967295, -1, -1},
        {4294967296 + 5, 5, 5},
        {-4294967295, 1, 1},
        {INT64_MIN, 0, 0},
        {INT64_MAX, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LowBits32(c.value), c.low32) << "value " << c.value;
        EXPECT_EQ(LowBits16Signed(c.value), c.low16) << "value " << c.value;
    }
}

// The truncation takes a shorter way where the value fits 32 bits; at and around the edges of
// that way and of the 64-bit range, and for the values outside both, every rule must give what
// the fuzzer's independent statement of it gives.
TEST(IntegerConversionTest, AgreesWithTheReferenceAtAndBeyondThe32And64BitEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const double edges[] = {
        0.0,
        -0.0,
        0.5,
        -0.5,
        32767.5,
        -32768.5,
        2147483647.0, // 2^31 - 1
        2147483647.5,
        2147483648.0, // 2^31
        2147483649.0,
        -2147483648.0, // -2^31
        -2147483648.5,
        -2147483649.0, // -2^31 - 1
        -2147483649.5,
        4294967295.0, // 2^32 - 1
        4294967296.0, // 2^32
        -4294967296.0,
        9223372036854775808.0, // 2^63
        -9223372036854775808.0,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        infinity,
        -infinity,
        nan,
        -nan,
    };
    for (const double edge : edges) {
        // The edge and the doubles on either side of it, a few steps out.
        double below = edge;
        double above = edge;
        for (int step = 0; step < 4; ++step) {
            for (const double value : {below, above}) {
                const std::int64_t expected = fuzz::ExpectedTruncation(value);
                const std::int64_t truncated = TruncateToInt64(value);
                EXPECT_EQ(truncated, expected) << "value " << value;
                EXPECT_EQ(LowBits32(truncated), fuzz::ExpectedLow32(expected)) << "value " << value;
                EXPECT_EQ(LowBits16Signed(truncated), fuzz::ExpectedLow16(expected))
                    << "value " << value;
            }
            below = std::nextafter(below, -infinity);
            above = std::nextafter(above, infinity);
        }
    }
}

} // namespace
} // namespace orvant
