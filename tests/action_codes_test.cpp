// Action on a running movement: each setter and getter code, its rules and its read-back.
#include "runtime/action_codes.h"
#include "runtime/circular_run_mvt.h"
#include "runtime/motion_constants.h"
#include "tests/support/recording_host.h"
#include "tests/support/running_movement.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace orvant {
namespace {

using test::RecordSnapshot;
using test::RunningMovement;

// A code with its parameter; its result must be 0 when it sets.
struct Request {
    // One of the numbers in runtime/action_codes.h, which run without a gap from 2345 to 2361.
    std::int32_t code;
    std::int32_t parameter;
};

TEST(ActionCodesTest, SetAndReadBackEachParameterWithItsRules) {
    struct Case {
        const char* name;
        std::vector<Request> sets;
        // Getter that reads the parameter back once every request in `sets` has been applied in
        // order.
        std::int32_t getCode;
        // The value after truncation toward zero, so an angle or velocity may come back one nearer
        // zero than it was set.
        std::int32_t expected;
    };
    // Velocity 13 becomes 13 / 50 = 0.26 degrees per step, then radians; converted back it lands
    // just under 13 and truncates to 12, while 100 survives the round trip. The two limits are
    // independent: a minimum of 300 stays beside a maximum of 100, neither clamped nor swapped.
    const Case cases[] = {
        {"any centre x", {{ActSetCentreX, -50}}, ActGetCentreX, -50},
        {"any centre y", {{ActSetCentreY, 2147483647}}, ActGetCentreY, 2147483647},
        {"radius", {{ActSetRadius, 120}}, ActGetRadius, 120},
        {"negative radius", {{ActSetRadius, -5}}, ActGetRadius, 0},
        {"negative minimum", {{ActSetMinSpiralRadius, -1}}, ActGetMinSpiralRadius, 0},
        {"no upper bound", {{ActSetMaxSpiralRadius, 16001}}, ActGetMaxSpiralRadius, 16001},
        {"negative maximum", {{ActSetMaxSpiralRadius, INT_MIN}}, ActGetMaxSpiralRadius, 0},
        {"minimum above maximum",
         {{ActSetMinSpiralRadius, 300}, {ActSetMaxSpiralRadius, 100}},
         ActGetMinSpiralRadius,
         300},
        {"maximum below minimum",
         {{ActSetMinSpiralRadius, 300}, {ActSetMaxSpiralRadius, 100}},
         ActGetMaxSpiralRadius,
         100},
        {"angular velocity 100", {{ActSetAngularVelocity, 100}}, ActGetAngularVelocity, 100},
        {"angular velocity 13", {{ActSetAngularVelocity, 13}}, ActGetAngularVelocity, 12},
        {"angular velocity 29", {{ActSetAngularVelocity, 29}}, ActGetAngularVelocity, 28},
        {"angle 29", {{ActSetAngle, 29}}, ActGetAngle, 28}, // 28.999999999999996
        {"angle 30", {{ActSetAngle, 30}}, ActGetAngle, 30},
        {"angle -29", {{ActSetAngle, -29}}, ActGetAngle, -28},
        {"angle 400", {{ActSetAngle, 400}}, ActGetAngle, 400},
        {"spiral velocity 75", {{ActSetSpiralVelocity, 75}}, ActGetSpiralVelocity, 75},
        {"spiral velocity -75", {{ActSetSpiralVelocity, -75}}, ActGetSpiralVelocity, -75},
        {"spiral velocity 29", {{ActSetSpiralVelocity, 29}}, ActGetSpiralVelocity, 28},
    };
    for (const Case& c : cases) {
        // A fresh movement for each case, so that no setting carries over from the case before.
        RunningMovement run;
        run.Initialize();
        for (const Request& set : c.sets) {
            EXPECT_EQ(run.Action(set.code, set.parameter), 0) << c.name;
        }
        // Getters ignore their parameter.
        EXPECT_EQ(run.Action(c.getCode, 12345), c.expected) << c.name;
    }
}

TEST(ActionCodesTest, SettersStoreTheRuntimeValuesExactly) {
    struct Case {
        Request set;
        // A pointer to member lets one table check different fields of the record, past the
        // rounding of the getters.
        double CircularRunMvt::*field;
        double expected;
    };
    // Velocity 100 is 2 degrees per step, and 2 * DegToRad = 0.03490658503888889. Angle 400 gives
    // 6.98, more than TwoPi, because a setter does not reduce it into one turn.
    const Case cases[] = {
        {{ActSetAngularVelocity, 100}, &CircularRunMvt::angularStep, 0.03490658503888889},
        {{ActSetAngularVelocity, 17}, &CircularRunMvt::angularStep, 0.005934119456611112},
        {{ActSetAngle, 360}, &CircularRunMvt::angle, TwoPi},
        {{ActSetAngle, 400}, &CircularRunMvt::angle, 6.981317007777778},
        {{ActSetRadius, 120}, &CircularRunMvt::radius, 120.0},
        {{ActSetRadius, -5}, &CircularRunMvt::radius, 0.0},
        {{ActSetSpiralVelocity, 75}, &CircularRunMvt::spiralStep, 1.5},
        {{ActSetSpiralVelocity, 0}, &CircularRunMvt::spiralStep, 0.0},
    };
    for (const Case& c : cases) {
        RunningMovement run;
        run.Initialize();
        run.Action(c.set.code, c.set.parameter);
        // Compared for equality, not nearness: reordering the division and multiplication in the
        // unit conversions could change the last bit.
        EXPECT_EQ(run.movement->*c.field, c.expected)
            << "code " << c.set.code << " with " << c.set.parameter;
    }
}

TEST(ActionCodesTest, OnlyTheAngularVelocityCodeTouchesTheObject) {
    // Walks all seventeen codes, which works only while they stay contiguous. The parameter 77 is
    // no valid completion action, so that setter is exercised here with a refused value.
    for (std::int32_t code = ActSetCentreX; code <= ActGetMaxSpiralRadius; ++code) {
        RunningMovement run;
        run.Initialize();
        const HostObject before = run.host.object;
        run.Action(code, 77);
        const bool unchanged = std::memcmp(&before, &run.host.object, sizeof before) == 0;
        // For ActSetAngularVelocity the object must differ, which needs a starting speed other
        // than 77; Initialize takes that speed from the definition.
        EXPECT_EQ(unchanged, code != ActSetAngularVelocity) << "code " << code;
        // ReportMotion and CompleteStep belong to Move, so a request made between steps reports
        // nothing to the host.
        EXPECT_TRUE(run.host.calls.empty()) << "code " << code;
    }
    RunningMovement run;
    run.Initialize();
    run.Action(ActSetAngularVelocity, 77);
    EXPECT_EQ(run.host.object.speed, 77);
    EXPECT_EQ(run.movement->GetSpeed(&run.host.object), 77);
}

TEST(ActionCodesTest, OnCompletionTakesZeroToThreeOnly) {
    RunningMovement run;
    run.Initialize();
    // CompletionReverseSpiral must stay last: the refused values below are checked against the
    // action this loop leaves behind.
    const std::int32_t accepted[] = {CompletionReset, CompletionReverseMovement, CompletionStop,
                                     CompletionReverseSpiral};
    for (const std::int32_t action : accepted) {
        EXPECT_EQ(run.Action(ActSetOnCompletion, action), 0);
        EXPECT_EQ(run.movement->onCompletion, action);
    }
    for (const std::int32_t refused : {4, -1, 7, INT_MIN}) {
        // A refused value also answers 0, so only the field shows that it was ignored.
        EXPECT_EQ(run.Action(ActSetOnCompletion, refused), 0);
        EXPECT_EQ(run.movement->onCompletion, CompletionReverseSpiral) << "value " << refused;
    }
}

TEST(ActionCodesTest, UnknownCodesAnswerZeroAndChangeNothing) {
    // 2344 and 2362 lie just outside the range of codes, one at each end.
    for (const std::int32_t code : {2344, 2362, 0, -1, INT_MIN, INT_MAX}) {
        RunningMovement run;
        run.Initialize();
        const RecordSnapshot before(*run.movement);
        const HostObject objectBefore = run.host.object;
        EXPECT_EQ(run.Action(code, 77), 0) << "code " << code;
        EXPECT_EQ(RecordSnapshot(*run.movement), before) << "code " << code;
        EXPECT_EQ(std::memcmp(&objectBefore, &run.host.object, sizeof objectBefore), 0)
            << "code " << code;
    }
}

TEST(ActionCodesTest, AReversedMovementReadsBackANegativeVelocity) {
    RunningMovement run;
    run.Initialize();
    run.Action(ActSetAngularVelocity, 100);
    // Reverse negates angularStep but leaves the object's speed, so the getter, which follows the
    // step, gives -100 while GetSpeed still gives 100.
    run.movement->Reverse(&run.host.object);
    EXPECT_EQ(run.Action(ActGetAngularVelocity), -100);
    EXPECT_EQ(run.movement->GetSpeed(&run.host.object), 100);
}

TEST(ActionCodesTest, NewValuesShowAtTheNextStep) {
    RunningMovement run;
    run.Initialize();
    // An angle beyond a turn reads back unreduced until Move wraps it.
    run.Action(ActSetAngle, 400);
    EXPECT_EQ(run.Action(ActGetAngle), 400);
    run.Step();
    // The sum is 43.6 degrees, truncated to 43; Move takes off at most one turn per step, which is
    // enough here.
    EXPECT_EQ(run.Action(ActGetAngle), 43); // 400 + 3.6 - one turn

    // The radius read back is the one after the step's spiral.
    run.Action(ActSetRadius, 100);
    // 75 / 50 = 1.5 pixels per step, a value a double holds exactly, so the radius can be compared
    // for equality.
    run.Action(ActSetSpiralVelocity, 75);
    run.Step();
    EXPECT_EQ(run.movement->radius, 101.5);
    EXPECT_EQ(run.Action(ActGetRadius), 101);

    // A zero spiral velocity stops the spiral.
    run.Action(ActSetSpiralVelocity, 0);
    // With a step of 0 Move skips both the radius change and the limit check, so no completion
    // action can run either.
    run.StepTimes(3);
    EXPECT_EQ(run.movement->radius, 101.5);
}

TEST(ActionCodesTest, AReadBackOutsideThirtyTwoBitsKeepsItsLowBits) {
    RunningMovement run;
    // Set before Initialize, which copies the radius into the movement. A setter could not reach
    // this value, as its parameter is a signed 32-bit number.
    run.definition.radius = 4294967295u;
    run.Initialize();
    // The radius is held as 4294967295.0; its low 32 bits are all ones, and read as signed they
    // give 4294967295 - 4294967296 = -1.
    EXPECT_EQ(run.Action(ActGetRadius), -1);
}

} // namespace
} // namespace orvant
