// The author's-units texts that mvxhost prints and the preview page will show: per step, per
// turn and per second at a frame rate, and the values to type for a wanted turn time and for a
// wanted change of radius.
#include "units/angular_velocity.h"
#include "units/decimal.h"
#include "units/spiral_velocity.h"
#include "units/wanted_spiral.h"
#include "units/wanted_turn.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace units {
namespace {

// The value is degrees per 50 steps, so 180 is 180 / 50 = 3.6 degrees per step and a turn takes
// 18000 / 180 = 100 steps. The sign only picks the direction words, positive being anticlockwise;
// the amounts are printed without it.
TEST(AuthorUnitsTest, AngularVelocityPerStepTurnAndSecond) {
    struct Case {
        std::int32_t value;
        // The rate changes the seconds and nothing else: 180 needs 100 steps at either rate, which
        // is 1.67 seconds at 60 and 2 seconds at 50.
        double framesPerSecond;
        const char* text;
    };
    // Above 180 degrees per step the text adds how the motion looks, from what is left after whole
    // turns: 320 looks like 40 the other way, 400 like 40 the same way, and 360 or 720 like
    // standing still. The seconds come from the unrounded step count: for -7 that is 2571.43 / 60
    // = 42.86, where the rounded 2571 would give 42.85.
    const Case cases[] = {
        {180, 60,
         "180 turns 3.6 degrees per step, one turn in 100 steps, 1.67 seconds at 60 frames per "
         "second, anticlockwise on screen"},
        {180, 50,
         "180 turns 3.6 degrees per step, one turn in 100 steps, 2 seconds at 50 frames per "
         "second, anticlockwise on screen"},
        {-150, 60,
         "-150 turns 3 degrees per step, one turn in 120 steps, 2 seconds at 60 frames per "
         "second, clockwise on screen"},
        {0, 60, "0 does not turn: the object stays at its start angle"},
        {1, 60,
         "1 turns 0.02 degrees per step, one turn in 18000 steps, 300 seconds (5 minutes) at 60 "
         "frames per second, anticlockwise on screen"},
        {36000, 60,
         "36000 turns 720 degrees per step, 2 turns per step, one turn in 0.01 seconds at 60 "
         "frames per "
         "second, anticlockwise on screen; more than half a turn per step, so it seems to stand "
         "still, each step about a whole number of turns"},
        {-18000, 60,
         "-18000 turns 360 degrees per step, one turn in 1 step, 0.02 seconds at 60 frames per "
         "second, clockwise on screen; more than half a turn per step, so it seems to stand "
         "still, each step about a whole number of turns"},
        {16000, 60,
         "16000 turns 320 degrees per step, one turn in about 1 step, 0.02 seconds at 60 frames "
         "per second, anticlockwise on screen; more than half a turn per step, so it seems to "
         "turn 40 degrees per step the other way round"},
        // One of a unit in the singular.
        {-50, 1,
         "-50 turns 1 degree per step, one turn in 360 steps, 360 seconds (6 minutes) at 1 frame "
         "per second, clockwise on screen"},
        {17950, 60,
         "17950 turns 359 degrees per step, one turn in about 1 step, 0.02 seconds at 60 frames "
         "per second, anticlockwise on screen; more than half a turn per step, so it seems to "
         "turn 1 degree per step the other way round"},
        {300, 60,
         "300 turns 6 degrees per step, one turn in 60 steps, 1 second at 60 frames per second, "
         "anticlockwise on screen"},
        // Steps said whole: exact, or "about" the nearest.
        {13, 60,
         "13 turns 0.26 degrees per step, one turn in about 1385 steps, 23.08 seconds at 60 "
         "frames per second, anticlockwise on screen"},
        {-7, 60,
         "-7 turns 0.14 degrees per step, one turn in about 2571 steps, 42.86 seconds at 60 "
         "frames per second, clockwise on screen"},
        {20000, 60,
         "20000 turns 400 degrees per step, 1.1111 turns per step, one turn in 0.02 seconds at 60 "
         "frames per second, anticlockwise on screen; more than half a turn per step, so it "
         "seems to turn 40 degrees per step the same way"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AngularMeaning(c.value, c.framesPerSecond), c.text)
            << "angular velocity " << c.value << " at " << c.framesPerSecond;
    }
}

// Pixels per step are spiral / 50, and pixels per turn multiply that by the steps of one turn,
// 18000 / |angular|. With 100 and 180 that is 2 * 100 = 200; with 1 and -150 it is 0.02 * 120 =
// 2.4, so the turning direction has no effect.
TEST(AuthorUnitsTest, SpiralVelocityPerStepSecondAndTurn) {
    struct Case {
        std::int32_t spiral;
        // Zero means there is no turn to measure against, so the text then leaves out the pixels
        // per turn, as the -100 case expects.
        std::int32_t angular;
        double framesPerSecond;
        const char* text;
    };
    const Case cases[] = {
        {100, 180, 60,
         "100 grows the radius by 2 pixels per step, 120 pixels per second at 60 frames per "
         "second, 200 pixels per turn"},
        {-100, 0, 50,
         "-100 shrinks the radius by 2 pixels per step, 100 pixels per second at 50 frames per "
         "second"},
        {0, 180, 60, "0: no spiral, the radius stays"},
        {1, -150, 60,
         "1 grows the radius by 0.02 pixels per step, 1.2 pixels per second at 60 frames per "
         "second, 2.4 pixels per turn"},
        {36000, 180, 60,
         "36000 grows the radius by 720 pixels per step, 43200 pixels per second at 60 frames per "
         "second, 72000 pixels per turn"},
        {50, 50, 1,
         "50 grows the radius by 1 pixel per step, 1 pixel per second at 1 frame per second, 360 "
         "pixels per turn"},
        {-1, 18000, 50,
         "-1 shrinks the radius by 0.02 pixels per step, 1 pixel per second at 50 frames per "
         "second, 0.02 pixels per turn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpiralMeaning(c.spiral, c.angular, c.framesPerSecond), c.text)
            << "spiral velocity " << c.spiral << " at angular velocity " << c.angular;
    }
}

// The needed value is 18000 / (seconds * frames per second), negative for clockwise: 2 seconds at
// 60 gives 18000 / 120 = 150, typed as -150.
TEST(AuthorUnitsTest, WantedTurnGivesTheValueOrTheWholeValuesEitherSide) {
    struct Case {
        double seconds;
        Direction direction;
        double framesPerSecond;
        // Slower means nearer zero, not the smaller number: for -42.8571 the slower value is -42
        // and the faster -43. When the needed value is whole, both fields hold it.
        std::int32_t slower;
        std::int32_t faster;
        const char* text;
    };
    // In the 600 second case the needed 0.5 lies between 0 and 1. The result still holds 0 as the
    // slower value, but 0 never turns, so the text offers only 1.
    const Case cases[] = {
        {2, Direction::Clockwise, 60, -150, -150,
         "One clockwise turn in 2 seconds at 60 frames per second: type -150"},
        {1, Direction::Anticlockwise, 50, 360, 360,
         "One anticlockwise turn in 1 second at 50 frames per second: type 360"},
        {4, Direction::Anticlockwise, 60, 75, 75,
         "One anticlockwise turn in 4 seconds at 60 frames per second: type 75"},
        {7, Direction::Anticlockwise, 60, 42, 43,
         "One anticlockwise turn in 7 seconds at 60 frames per second needs 42.8571, and the "
         "sheet takes whole values only: type 43, one turn in 6.98 seconds, or 42, one turn in "
         "7.14 seconds"},
        {7, Direction::Clockwise, 60, -42, -43,
         "One clockwise turn in 7 seconds at 60 frames per second needs -42.8571, and the sheet "
         "takes whole values only: type -43, one turn in 6.98 seconds, or -42, one turn in 7.14 "
         "seconds"},
        {600, Direction::Anticlockwise, 60, 0, 1,
         "One anticlockwise turn in 600 seconds (10 minutes) at 60 frames per second needs 0.5, "
         "and the sheet takes whole values only: the slowest turn is 1, one turn in 300 seconds "
         "(5 minutes)"},
    };
    for (const Case& c : cases) {
        const WantedTurn wanted = WantTurnSeconds(c.seconds, c.direction, c.framesPerSecond);
        EXPECT_TRUE(wanted.possible) << c.text;
        EXPECT_EQ(wanted.slower, c.slower) << c.text;
        EXPECT_EQ(wanted.faster, c.faster) << c.text;
        // The text function gets the wanted time, direction and rate again because its sentence
        // quotes them beside the result.
        EXPECT_EQ(WantedTurnText(wanted, c.seconds, c.direction, c.framesPerSecond), c.text);
    }
}

TEST(AuthorUnitsTest, WantedTurnTimesAreTheWholeValuesOwn) {
    const WantedTurn wanted = WantTurnSeconds(7, Direction::Anticlockwise, 60);
    // 7 seconds at 60 frames per second are 420 steps. The value is checked before any rounding to
    // the four decimals that the text shows.
    EXPECT_DOUBLE_EQ(wanted.exactValue, 18000.0 / 420);
    // Each whole value carries the time it really takes, not the 7 seconds asked for: 43 gives
    // about 6.98 seconds and 42 about 7.14.
    EXPECT_DOUBLE_EQ(wanted.fasterSeconds, 18000.0 / 43 / 60);
    EXPECT_DOUBLE_EQ(wanted.slowerSeconds, 18000.0 / 42 / 60);
    EXPECT_DOUBLE_EQ(TurnSeconds(1, 60), 300);
    // A clockwise value still gives a positive time: 18000 / 150 / 60 = 2.
    EXPECT_DOUBLE_EQ(TurnSeconds(-150, 60), 2);
}

TEST(AuthorUnitsTest, TurnsPerSecondIsTheSameQuestion) {
    // Half a turn per second is one turn in 2 seconds, so the answer must be the same -150 that
    // the seconds form gives.
    const WantedTurn wanted = WantTurnsPerSecond(0.5, Direction::Clockwise, 60);
    EXPECT_TRUE(wanted.possible);
    EXPECT_TRUE(wanted.whole);
    EXPECT_EQ(wanted.faster, -150);
}

TEST(AuthorUnitsTest, WantedTurnRefusesWhatNoValueGives) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double seconds;
        double framesPerSecond;
        const char* what;
    };
    // NaN needs its own cases because every ordered comparison with it is false, so a plain test
    // for <= 0 would let it pass. 1e-12 seconds is positive but needs 18000 / 6e-11 = 3e14, far
    // above the 32-bit limit of 2147483647.
    const Case cases[] = {
        {0, 60, "no time"},      {-2, 60, "a negative time"}, {nan, 60, "not a number"},
        {2, 0, "no frame rate"}, {2, nan, "no frame rate"},   {1e-12, 60, "too fast for 32 bits"},
    };
    for (const Case& c : cases) {
        const WantedTurn wanted =
            WantTurnSeconds(c.seconds, Direction::Clockwise, c.framesPerSecond);
        EXPECT_FALSE(wanted.possible) << c.what;
        // The text must also accept a refused result and then say what is needed. Only that phrase
        // is searched for, so the words around it may change.
        EXPECT_NE(WantedTurnText(wanted, c.seconds, Direction::Clockwise, c.framesPerSecond)
                      .find("above 0 are needed"),
                  std::string::npos)
            << c.what;
    }
    // Zero turns per second has no turn time, so this form must refuse it too and not answer with
    // the value 0.
    EXPECT_FALSE(WantTurnsPerSecond(0, Direction::Clockwise, 60).possible);
}

// The needed velocity is (to - from) * 50 / (seconds * frames per second): from 50 to 150 in 2
// seconds at 60 gives 5000 / 120 = 41.6667. Its sign follows the change of radius, so no direction
// is passed.
TEST(AuthorUnitsTest, WantedSpiralGivesTheBandAndTheWholeValuesEitherSide) {
    struct Case {
        std::int32_t from;
        std::int32_t to;
        double seconds;
        double framesPerSecond;
        std::int32_t minimum;
        std::int32_t maximum;
        // As with turns, slower is the whole value nearer zero: -41 against -42 for the inward
        // case.
        std::int32_t slower;
        std::int32_t faster;
        const char* text;
    };
    // From 0 to 1 in 100 seconds needs 50 / 6000 = 0.0083, between 0 and 1. As 0 would never
    // change the radius, the text names only 1, which takes 50 steps or 0.83 seconds.
    const Case cases[] = {
        {50, 150, 1, 50, 50, 150, 100, 100,
         "The radius from 50 to 150 in 1 second at 50 frames per second: start at radius 50 in "
         "the band 50 to 150, and the spiral velocity is 100"},
        {50, 150, 2, 60, 50, 150, 41, 42,
         "The radius from 50 to 150 in 2 seconds at 60 frames per second: start at radius 50 in "
         "the band 50 to 150, and the spiral velocity needs 41.6667, and the sheet takes whole "
         "values only: type 42, from 50 to 150 in 1.98 seconds, or 41, from 50 to 150 in 2.03 "
         "seconds"},
        // Inwards: the band is the same, the start is its top and the velocity negative.
        {150, 50, 2, 60, 50, 150, -41, -42,
         "The radius from 150 to 50 in 2 seconds at 60 frames per second: start at radius 150 in "
         "the band 50 to 150, and the spiral velocity needs -41.6667, and the sheet takes whole "
         "values only: type -42, from 150 to 50 in 1.98 seconds, or -41, from 150 to 50 in 2.03 "
         "seconds"},
        {0, 1, 100, 60, 0, 1, 0, 1,
         "The radius from 0 to 1 in 100 seconds (1.67 minutes) at 60 frames per second: start at "
         "radius 0 in the band 0 to 1, and the spiral velocity needs 0.0083, and the sheet takes "
         "whole values only: the slowest spiral is 1, from 0 to 1 in 0.83 seconds"},
    };
    for (const Case& c : cases) {
        const WantedSpiral wanted = WantSpiral(c.from, c.to, c.seconds, c.framesPerSecond);
        EXPECT_TRUE(wanted.possible) << c.text;
        // The start radius is the one asked for, whichever edge of the band it lies on; an inward
        // spiral that started at the minimum would have no room to shrink.
        EXPECT_EQ(wanted.radius, c.from) << c.text;
        EXPECT_EQ(wanted.minimum, c.minimum) << c.text;
        EXPECT_EQ(wanted.maximum, c.maximum) << c.text;
        EXPECT_EQ(wanted.slower, c.slower) << c.text;
        EXPECT_EQ(wanted.faster, c.faster) << c.text;
        EXPECT_EQ(WantedSpiralText(wanted, c.from, c.to, c.seconds, c.framesPerSecond), c.text);
    }
}

TEST(AuthorUnitsTest, WantedSpiralTimesAreTheWholeValuesOwn) {
    const WantedSpiral wanted = WantSpiral(50, 150, 2, 60);
    // 100 pixels at value / 50 pixels per step.
    EXPECT_DOUBLE_EQ(wanted.exactValue, 100.0 * 50 / 120);
    // 50.0 keeps the division in floating point; the integer 42 / 50 would be 0. The steps are not
    // rounded up to a whole one: 100 / 0.84 is about 119.05 steps, or 1.98 seconds.
    EXPECT_DOUBLE_EQ(wanted.fasterSeconds, 100 / (42 / 50.0) / 60);
    EXPECT_DOUBLE_EQ(wanted.slowerSeconds, 100 / (41 / 50.0) / 60);
    // The arguments are velocity, distance and rate. The distance is positive even for a shrinking
    // spiral, and so is the time: 100 pixels at 2 per step are 50 steps.
    EXPECT_DOUBLE_EQ(SpiralSeconds(-100, 100, 60), 50.0 / 60);
}

TEST(AuthorUnitsTest, WantedSpiralRefusesWhatNoValueGives) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::int32_t from;
        std::int32_t to;
        double seconds;
        double framesPerSecond;
        const char* what;
    };
    // Equal radii are refused because they leave no change to spread over the time. In the last
    // case both radii fit in 32 bits, but the velocity, about 2147483647 * 50 / 0.00006, does not.
    const Case cases[] = {
        {50, 50, 2, 60, "the same radius"},
        {-1, 50, 2, 60, "a negative radius"},
        {50, 150, 0, 60, "no time"},
        {50, 150, -2, 60, "a negative time"},
        {50, 150, nan, 60, "not a number"},
        {50, 150, 2, 0, "no frame rate"},
        {0, 2147483647, 1e-6, 60, "too fast for 32 bits"},
    };
    for (const Case& c : cases) {
        const WantedSpiral wanted = WantSpiral(c.from, c.to, c.seconds, c.framesPerSecond);
        EXPECT_FALSE(wanted.possible) << c.what;
        // The phrase is shorter than the one sought for turns, as a refusal here can concern the
        // radii and not only amounts that must be above 0.
        EXPECT_NE(
            WantedSpiralText(wanted, c.from, c.to, c.seconds, c.framesPerSecond).find("are needed"),
            std::string::npos)
            << c.what;
    }
}

// Four decimals at most, trailing zeros dropped, a tie to the even one, as %.4f rounds: the
// digits mvxhost and the page both print.
TEST(AuthorUnitsTest, DecimalsAsBothFrontEndsPrintThem) {
    struct Case {
        double value;
        const char* shown;
    };
    // 35.15625 is 35 + 5/32, exact in binary and so a true tie, which goes to the even digit 2. A
    // small negative that rounds to zero must lose its minus sign, which %.4f alone would keep.
    // Zeros are dropped only after the point, so -320 stays whole, and 1e12 is written without an
    // exponent.
    const Case cases[] = {
        {3.6, "3.6"},
        {2, "2"},
        {0.02, "0.02"},
        {-7.2, "-7.2"},
        {0.26, "0.26"},
        {-0.00001, "0"},
        {35.15625, "35.1562"},
        {35.15635, "35.1564"},
        {2571.4285714, "2571.4286"},
        {-320, "-320"},
        {1e12, "1000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decimal(c.value), c.shown) << c.value;
    }
}

TEST(AuthorUnitsTest, DecimalsAndSeconds) {
    EXPECT_EQ(Decimal(3.6), "3.6");
    EXPECT_EQ(Decimal(-0.00001), "0");
    EXPECT_EQ(Decimal(42.857142857), "42.8571");
    EXPECT_EQ(Decimal(18000), "18000");
    EXPECT_EQ(Seconds(1), "1 second");
    // Whether minutes are added depends on the time before rounding: 59.999 is shown as 60 seconds
    // but is still under a minute, while exactly 60 gets the bracket.
    EXPECT_EQ(Seconds(59.999), "60 seconds");
    EXPECT_EQ(Seconds(90), "90 seconds (1.5 minutes)");
    // The minutes choose their own singular, apart from the seconds: 60 is plural while 1 minute
    // is not.
    EXPECT_EQ(Seconds(60), "60 seconds (1 minute)");
    // The number arrives as text already rounded, so the unit agrees with what the reader sees.
    // Only 1 and -1 take the singular here; 0 and 1.5 take the plural.
    EXPECT_EQ(Amount("1", "pixel", "pixels"), "1 pixel");
    EXPECT_EQ(Amount("-1", "pixel", "pixels"), "-1 pixel");
    EXPECT_EQ(Amount("1.5", "pixel", "pixels"), "1.5 pixels");
    EXPECT_EQ(Amount("0", "pixel", "pixels"), "0 pixels");
}

} // namespace
} // namespace units
