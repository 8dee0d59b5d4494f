// The host's controls of a running movement: SetPosition, SetSpeed, Reverse, Stop and Start.
#include "runtime/action_codes.h"
#include "runtime/circular_run_mvt.h"
#include "tests/support/recording_host.h"
#include "tests/support/running_movement.h"

#include <cstring>
#include <gtest/gtest.h>

namespace orvant {
namespace {

using test::Point;
using test::RecordSnapshot;
using test::RunningMovement;

struct Circle {
    std::int32_t centreX, centreY;
    std::uint32_t radius, startAngle;
};

// The settings go into the definition before Initialize, because the running movement takes its
// starting values from the definition at that point.
void Configure(RunningMovement& run, const Circle& circle) {
    run.definition.centreX = circle.centreX;
    run.definition.centreY = circle.centreY;
    run.definition.radius = circle.radius;
    run.definition.startAngle = circle.startAngle;
    run.Initialize();
}

TEST(SetPositionTest, MovesTheCentreSoThatTheNextStepLandsOnOrNextToThePoint) {
    struct Case {
        const char* name;
        Circle circle;
        Point requested;
        Point centre;
        Point nextPosition;
    };
    // The centre is the point less the cosine part in x and plus the sine part in y, as y grows
    // downward. At 45 degrees and radius 100 both parts are 70.71: x is 300 - 70.71, cut to 229,
    // and the next step gives 229 + 70.71, cut to 299.
    const Case cases[] = {
        {"angle 0", {200, 200, 100, 0}, {350, 250}, {250, 250}, {350, 250}},
        // 229.2893218797579 and 370.7106781170674: both truncations lose a pixel.
        {"angle 45", {200, 200, 100, 45}, {300, 300}, {229, 370}, {299, 299}},
        // -10.710678120242093 and 10.710678117067417, truncated toward zero.
        {"angle 45 about the origin", {0, 0, 100, 45}, {60, -60}, {-10, 10}, {60, -60}},
        // cos of the angle times the radius is about 0.0000000022, not 0.
        {"angle just under 90", {200, 200, 50, 90}, {100, 100}, {99, 150}, {99, 100}},
    };
    for (const Case& c : cases) {
        RunningMovement run;
        Configure(run, c.circle);
        run.movement->SetPosition(&run.host.object, c.requested.x, c.requested.y);
        EXPECT_EQ((Point{run.movement->centreX, run.movement->centreY}), c.centre) << c.name;
        // The step places the object at the angle it already holds and turns afterwards. If it
        // turned first, the default speed would put the first case about 6 pixels off in y.
        run.Step();
        EXPECT_EQ(run.Position(), c.nextPosition) << c.name;
    }
}

TEST(SetPositionTest, EachHalfMovesItsOwnCoordinateOfTheCentreAlone) {
    RunningMovement run;
    Configure(run, {200, 200, 100, 0});
    // At angle 0 the cosine part is the whole radius and the sine part is 0, so x becomes 350 -
    // 100 while y later takes 250 unchanged.
    run.movement->SetXPosition(&run.host.object, 350);
    EXPECT_EQ((Point{run.movement->centreX, run.movement->centreY}), (Point{250, 200}));
    run.movement->SetYPosition(&run.host.object, 250);
    EXPECT_EQ((Point{run.movement->centreX, run.movement->centreY}), (Point{250, 250}));
}

TEST(SetPositionTest, LeavesTheObjectTheMotionAndAStoppedMovementAlone) {
    RunningMovement run;
    Configure(run, {200, 200, 100, 45});
    run.StepTimes(2);
    run.movement->Stop(&run.host.object, 0);
    const HostObject objectBefore = run.host.object;
    // Taken after Stop, so any difference found below comes from SetPosition alone.
    const RecordSnapshot before(*run.movement);

    run.movement->SetPosition(&run.host.object, 10, 20);

    EXPECT_EQ(std::memcmp(&objectBefore, &run.host.object, sizeof objectBefore), 0);
    const RecordSnapshot after(*run.movement);
    EXPECT_EQ(after.angle, before.angle);
    EXPECT_EQ(after.radius, before.radius);
    EXPECT_EQ(after.stopped, before.stopped);
    // The last test in this file also counts 4 calls after Initialize and two steps, so neither
    // Stop nor SetPosition adds a call to the host.
    EXPECT_EQ(run.host.calls.size(), 4u);
    run.Step();
    // While stopped, a step does not move the object to the new centre. The move appears with the
    // first step after Start.
    EXPECT_EQ(run.Position(), (Point{objectBefore.x, objectBefore.y}));
    run.movement->Start(&run.host.object);
    run.Step();
    // The y coordinate falls one pixel short of the requested 20 because the centre was truncated
    // when it was set and the position is truncated again.
    EXPECT_EQ(run.Position(), (Point{10, 19}));
}

TEST(SetPositionTest, ACentreOutsideThirtyTwoBitsKeepsItsLowBits) {
    RunningMovement run;
    // The object stands 4294967295 pixels right of the origin; the centre that puts it on 0
    // is -4294967295, whose low 32 bits are 1.
    Configure(run, {0, 0, 4294967295u, 0});
    run.movement->SetXPosition(&run.host.object, 0);
    EXPECT_EQ(run.movement->centreX, 1);
}

TEST(SpeedTest, SetSpeedSetsTheStepAndTheObjectsSpeedAndTheReadBacksDiffer) {
    struct Case {
        std::int32_t speed;
        // Radians for each step: the speed over 50 gives degrees, which are then converted. A
        // speed of 100 is 2 degrees, or 0.0349 radians.
        double angularStep;
        std::int32_t actionReadBack; // converted back from the step, truncated
    };
    const Case cases[] = {
        {100, 0.03490658503888889, 100},
        {13, 0.0045378560550555554, 12}, // 12.999999999999998
        {17, 0.005934119456611112, 17},  // the division first
        {0, 0.0, 0},
        {-100, -0.03490658503888889, -100},
    };
    for (const Case& c : cases) {
        RunningMovement run;
        run.Initialize();
        run.movement->SetSpeed(&run.host.object, c.speed);
        // The doubles are compared exactly on purpose, since a different order of multiplying and
        // dividing can change the last bit and, through truncation, the speed read back.
        EXPECT_EQ(run.movement->angularStep, c.angularStep) << "speed " << c.speed;
        EXPECT_EQ(run.host.object.speed, c.speed) << "speed " << c.speed;
        EXPECT_EQ(run.movement->GetSpeed(&run.host.object), c.speed) << "speed " << c.speed;
        // This answer is worked out from angularStep, so 13 comes back as 12, whereas GetSpeed
        // returns the whole number stored in the object.
        EXPECT_EQ(run.Action(ActGetAngularVelocity), c.actionReadBack) << "speed " << c.speed;
    }
}

TEST(SpeedTest, ReverseTurnsTheStepButNotTheObjectsSpeed) {
    RunningMovement run;
    run.definition.spiralVelocity = 75;
    run.Initialize();
    HostObject& object = run.host.object;
    run.movement->SetSpeed(&object, 100);
    run.movement->Reverse(&object);
    EXPECT_EQ(run.movement->angularStep, -0.03490658503888889);
    EXPECT_EQ(run.movement->GetSpeed(&object), 100);
    EXPECT_EQ(run.Action(ActGetAngularVelocity), -100);
    // Reverse turns the angular step only. The spiral step stays at 75 / 50 = 1.5.
    EXPECT_EQ(run.movement->spiralStep, 1.5);

    run.movement->Reverse(&object);
    // Negation loses no precision, so two reversals restore the very same double.
    EXPECT_EQ(run.movement->angularStep, 0.03490658503888889);

    // The sign of a new speed alone sets the direction.
    run.movement->Reverse(&object);
    run.movement->SetSpeed(&object, 100);
    EXPECT_EQ(run.movement->angularStep, 0.03490658503888889);
}

TEST(SpeedTest, GetSpeedReadsWhatTheHostWroteItself) {
    RunningMovement run;
    run.Initialize();
    // The host can write this field without calling SetSpeed, so GetSpeed must read it afresh and
    // not keep a copy.
    run.host.object.speed = -7;
    EXPECT_EQ(run.movement->GetSpeed(&run.host.object), -7);
}

TEST(SpeedTest, SpeedZeroHoldsTheAngle) {
    RunningMovement run;
    run.Initialize();
    // A few steps first take the angle away from its starting value, so a speed of zero that reset
    // it would be noticed.
    run.StepTimes(3);
    const double angle = run.movement->angle;
    run.movement->SetSpeed(&run.host.object, 0);
    run.StepTimes(5);
    EXPECT_EQ(run.movement->angle, angle);
}

TEST(StopStartTest, StopsDoNotCountAndChangeNothingElse) {
    RunningMovement run;
    run.definition.spiralVelocity = 50;
    run.Initialize();
    run.StepTimes(4);
    const RecordSnapshot moving(*run.movement);
    const std::int32_t speed = run.host.object.speed;

    // Starting a movement that is already running must leave its whole record as it was.
    run.movement->Start(&run.host.object);
    EXPECT_EQ(RecordSnapshot(*run.movement), moving);

    run.movement->Stop(&run.host.object, 0);
    // The second argument makes no difference, and a second Stop needs no second Start to undo it.
    run.movement->Stop(&run.host.object, 0xFFFFFFFFu);
    EXPECT_NE(run.movement->stopped, 0);
    EXPECT_EQ(run.Step(), 0);
    run.movement->Start(&run.host.object);
    // The snapshot dates from before the stopped step, so this also proves that such a step leaves
    // the angle and radius alone.
    EXPECT_EQ(RecordSnapshot(*run.movement), moving);
    EXPECT_EQ(run.host.object.speed, speed);
    EXPECT_EQ(run.Step(), 1);
}

TEST(UnusedPositionsTest, ChangeNothingAndAnswerZero) {
    RunningMovement run;
    run.Initialize();
    run.StepTimes(2);
    const RecordSnapshot before(*run.movement);
    const HostObject objectBefore = run.host.object;
    // The calls go through the base type, so they reach whichever override the running movement
    // supplies.
    RunMvtBase* movement = run.movement;
    // These operations take the object as a plain word, so its address is converted to an integer
    // first.
    const HostWord object = reinterpret_cast<HostWord>(&run.host.object);

    movement->HostOperation10(object, 5);
    movement->HostOperation14(object, 5);
    movement->HostOperation15(object, 5);
    movement->HostOperation16(object, 5);
    movement->HostOperation17(object, 5);
    movement->HostOperation18(object, 5);
    movement->HostOperation19(object, 5);
    movement->HostOperation20(object, 5);
    EXPECT_EQ(movement->HostOperation21(object, 5, 6), 0);
    EXPECT_EQ(movement->HostOperation24(object), 0);
    EXPECT_EQ(movement->HostOperation25(object), 0);
    EXPECT_EQ(movement->HostOperation26(object), 0);
    // This one answers 1, unlike the operations above, which answer 0.
    EXPECT_EQ(movement->HostOperation4(), 1);

    EXPECT_EQ(RecordSnapshot(*run.movement), before);
    EXPECT_EQ(std::memcmp(&objectBefore, &run.host.object, sizeof objectBefore), 0);
    EXPECT_EQ(run.host.calls.size(), 4u);
}

} // namespace
} // namespace orvant
