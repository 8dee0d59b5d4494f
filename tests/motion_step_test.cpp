// Move: where each step places the object, what it reports to the host, and the completion action.
#include "runtime/circular_run_mvt.h"
#include "runtime/motion_constants.h"
#include "tests/support/recording_host.h"
#include "tests/support/running_movement.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvant {
namespace {

using test::HostCall;
using test::Point;
using test::RecordSnapshot;
using test::RunningMovement;
using test::StepCalls;

// The position after each numbered step, counted from Initialize.
struct Waypoint {
    int step;
    Point position;
};

// Steps by the difference between neighbouring waypoints, so the list must be in ascending order:
// after step 2, a waypoint at 26 takes 24 further steps. Counting starts at the call, so after
// earlier steps the numbers are relative to where the movement then stands.
void ExpectWaypoints(RunningMovement& run, const std::vector<Waypoint>& waypoints,
                     const char* name) {
    int done = 0;
    for (const Waypoint& waypoint : waypoints) {
        const Point position = run.StepTimes(waypoint.step - done);
        done = waypoint.step;
        EXPECT_EQ(position, waypoint.position) << name << ", step " << waypoint.step;
    }
}

// A step places the object at the current angle and then advances the angle, so step 1 shows the
// start angle itself and step n shows n - 1 advances of 3.6 degrees. Step 26 is thus at 90
// degrees, and as the sine is subtracted from the centre's y, the object is at (200, 150).
TEST(MotionStepTest, TheDefaultMovementTurnsOnceInOneHundredSteps) {
    RunningMovement run;
    run.Initialize();
    // At 51 the sine is just above zero and y truncates to 199; at 76 x does the same.
    ExpectWaypoints(run,
                    {{1, {250, 200}},
                     {2, {249, 196}},
                     {26, {200, 150}},
                     {51, {150, 199}},
                     {76, {199, 250}},
                     {101, {250, 200}}},
                    "defaults");
}

TEST(MotionStepTest, PlacesTheObjectWhereTheSettingsPutIt) {
    struct Case {
        const char* name;
        void (*change)(CircularMvt&);
        std::vector<Waypoint> waypoints;
    };
    // Coordinates are truncated toward zero and then cut to signed 16 bits: start angle 359 gives
    // y = 200.87 and so 200, while x = 32767 + 10 = 32777 becomes 32777 - 65536 = -32759. Without
    // a spiral velocity a radius of 1000 triggers no completion action, so that movement keeps
    // turning.
    const Case cases[] = {
        {"angular velocity -180",
         [](CircularMvt& d) { d.angularVelocity = -180; },
         {{1, {250, 200}}, {2, {249, 203}}}},
        {"start angle 359", [](CircularMvt& d) { d.startAngle = 359; }, {{1, {249, 200}}}},
        {"centre (0, 0), radius 100, start angle 45: y truncates toward zero",
         [](CircularMvt& d) {
             d.centreX = 0;
             d.centreY = 0;
             d.radius = 100;
             d.startAngle = 45;
         },
         {{1, {70, -70}}}},
        {"x wraps to 16 bits",
         [](CircularMvt& d) {
             d.centreX = 32767;
             d.centreY = 0;
             d.radius = 10;
             d.angularVelocity = 0;
         },
         {{1, {-32759, 0}}, {2, {-32759, 0}}}},
        {"both wrap to 16 bits",
         [](CircularMvt& d) {
             d.centreX = 40000;
             d.centreY = -40000;
             d.radius = 0;
         },
         {{1, {-25536, 25536}}}},
        {"radius outside the band, no spiral",
         [](CircularMvt& d) { d.radius = 1000; },
         {{1, {1200, 200}}, {26, {200, -800}}, {101, {1200, 200}}}},
    };
    for (const Case& c : cases) {
        RunningMovement run;
        c.change(run.definition);
        // The change has to be made first, because Initialize is what carries the definition's
        // settings into the running movement.
        run.Initialize();
        ExpectWaypoints(run, c.waypoints, c.name);
    }
}

// After the advance a single TwoPi is added to an angle below zero or taken from one strictly
// above TwoPi. The correction is not a full reduction, so large angles survive a step.
TEST(MotionStepTest, WrapsTheAngleByOneTurnAtMost) {
    struct Case {
        const char* name;
        void (*change)(CircularMvt&);
        std::vector<double> angles; // after each step
    };
    // From 0, velocity -180 leads to -0.0628, and adding TwoPi gives 6.2204. Start angle 1080 is
    // three turns: the steps leave two, then one, then still one, because exactly one turn is not
    // above the limit.
    const Case cases[] = {
        {"below zero", [](CircularMvt& d) { d.angularVelocity = -180; }, {6.2203534539300005}},
        {"above a turn", [](CircularMvt& d) { d.startAngle = 359; }, {0.04537856055055478}},
        {"exactly a turn stays",
         [](CircularMvt& d) {
             d.startAngle = 360;
             d.angularVelocity = 0;
         },
         {TwoPi, TwoPi, TwoPi}},
        {"a step of two turns grows the angle by one turn per step",
         [](CircularMvt& d) { d.angularVelocity = 36000; },
         {6.283185307, 12.566370614, 18.849555921}},
        {"an angle beyond two turns comes back gradually",
         [](CircularMvt& d) {
             d.startAngle = 1080;
             d.angularVelocity = 0;
         },
         {12.566370614, 6.283185307, 6.283185307}},
    };
    for (const Case& c : cases) {
        RunningMovement run;
        c.change(run.definition);
        run.Initialize();
        for (std::size_t step = 0; step < c.angles.size(); ++step) {
            EXPECT_EQ(run.Step(), 1) << c.name;
            // Compared without a tolerance, so a different order of the floating-point operations
            // in the step can already fail here.
            EXPECT_EQ(run.movement->angle, c.angles[step]) << c.name << ", step " << step + 1;
        }
    }
}

// TwoPi is slightly less than a true turn, so the sine is about -1.8e-10 and y lands just above
// 200, which truncates to 200. A constant slightly over a turn would put y just below 200 and show
// 199.
TEST(MotionStepTest, AtStartAngleThreeSixtyTheObjectStaysOnItsStartingPoint) {
    RunningMovement run;
    run.definition.startAngle = 360;
    run.definition.angularVelocity = 0;
    run.Initialize();
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(run.Step(), 1);
        EXPECT_EQ(run.Position(), (Point{250, 200})) << "step " << step;
    }
}

// TwoPi is about 1.8e-10 short of a turn, so a step of two of its turns drifts by that much per
// step: 156 steps stay on (250, 200), the 157th lands on (249, 200).
TEST(MotionStepTest, AStepOfTwoTurnsDriftsOffItsPointAfterOneHundredAndFiftySixSteps) {
    RunningMovement run;
    run.definition.angularVelocity = 36000;
    run.Initialize();
    for (int step = 1; step <= 156; ++step) {
        run.Step();
        ASSERT_EQ(run.Position(), (Point{250, 200})) << "step " << step;
    }
    // This step uses the angle after 156 advances, about 2.8e-8 short of whole turns. The cosine
    // is then about 4e-16 below 1, which radius 50 scales to 2e-14. That is over half the gap
    // between 250 and the next lower double, so the sum rounds below 250 and truncates to 249.
    run.Step();
    EXPECT_EQ(run.Position(), (Point{249, 200}));
}

TEST(MotionStepTest, ReportsEveryStepToTheHostInOrder) {
    RunningMovement run;
    run.Initialize();
    const HostObject* object = &run.host.object;
    EXPECT_EQ(run.Step(), 1);
    EXPECT_EQ(run.host.calls, StepCalls(object, 1));

    run.host.calls.clear();
    // A stopped movement still makes its host calls; they carry 0 instead of 1, matching what Move
    // returns.
    run.movement->Stop(&run.host.object, 0);
    EXPECT_EQ(run.Step(), 0);
    EXPECT_EQ(run.host.calls, StepCalls(object, 0));

    // Each object is reported with its own record.
    HostObject other = run.host.NewObject();
    run.movement->Start(&run.host.object);
    run.host.calls.clear();
    EXPECT_EQ(run.movement->Move(&other), 1);
    EXPECT_EQ(run.host.calls, StepCalls(&other, 1));
}

TEST(MotionStepTest, AStoppedMovementLeavesTheObjectAndItsRecordAlone) {
    RunningMovement run;
    // With a spiral set, a step that ran despite the stop would change the radius as well as the
    // angle and position, and the snapshot would show it.
    run.definition.spiralVelocity = 100;
    run.Initialize();
    run.StepTimes(3);
    run.movement->Stop(&run.host.object, 0);
    const Point position = run.Position();
    const RecordSnapshot record(*run.movement);
    run.host.calls.clear();
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(run.Step(), 0);
    }
    EXPECT_EQ(run.Position(), position);
    EXPECT_EQ(RecordSnapshot(*run.movement), record);
    // Two host calls for each of the five steps.
    EXPECT_EQ(run.host.calls.size(), 10u);
    EXPECT_EQ(run.host.calls.back(), StepCalls(&run.host.object, 0).back());
}

// Spiral velocity 100: 2 pixels per step from radius 50, so the 225th step reaches exactly
// 500, the limit, which is inside; the 226th crosses it.
class SpiralToTheLimit : public ::testing::Test {
protected:
    // The radius after n steps is 50 + 2n, so the next step a test makes is the 226th, which
    // places the object at radius 500 and only then grows it to 502. A failed ASSERT in here
    // returns from Start alone; the calling test goes on.
    void Start(std::int32_t onCompletion) {
        run.definition.spiralVelocity = 100;
        run.definition.onCompletion = onCompletion;
        run.Initialize();
        run.StepTimes(225);
        ASSERT_EQ(run.movement->radius, 500.0);
        ASSERT_EQ(run.movement->stopped, 0);
    }

    RunningMovement run;
};

// The limit is checked after the object has been placed, so the crossing step has really moved it
// and answers 1. Its angle is 225 * 3.6 = 810 degrees, which is 90 beyond two turns, hence (200,
// 200 - 500).
TEST_F(SpiralToTheLimit, StopStillReportsTheCrossingStepAsMovingThenHoldsTheObject) {
    Start(CompletionStop);
    run.host.calls.clear();
    EXPECT_EQ(run.Step(), 1);
    EXPECT_EQ(run.host.calls, StepCalls(&run.host.object, 1));
    EXPECT_EQ(run.Position(), (Point{200, -300}));
    EXPECT_EQ(run.movement->radius, 502.0);
    EXPECT_NE(run.movement->stopped, 0);

    run.host.calls.clear();
    EXPECT_EQ(run.Step(), 0);
    EXPECT_EQ(run.host.calls, StepCalls(&run.host.object, 0));
    EXPECT_EQ(run.Position(), (Point{200, -300}));

    // One step per Start while the radius stays out of the band.
    run.movement->Start(&run.host.object);
    // Start lifts the stop but keeps radius and angle: the object goes to radius 502 at 93.6
    // degrees, the radius grows to 504, and being still above 500 it stops the movement again.
    EXPECT_EQ(run.Step(), 1);
    EXPECT_EQ(run.Position(), (Point{168, -301}));
    EXPECT_EQ(run.movement->radius, 504.0);
    EXPECT_NE(run.movement->stopped, 0);
    EXPECT_EQ(run.Step(), 0);
}

TEST_F(SpiralToTheLimit, ResetRunsBeforeTheStepIsReportedAndTheCycleRepeats) {
    Start(CompletionReset);
    std::vector<double> radiusAtEachCall;
    // Samples the radius during the host calls themselves. Reading 50 there, not 502, proves that
    // the reset came before both of them.
    run.host.onCall = [this, &radiusAtEachCall](const HostCall&) {
        radiusAtEachCall.push_back(run.movement->radius);
    };
    EXPECT_EQ(run.Step(), 1);
    EXPECT_EQ(run.Position(), (Point{200, -300}));
    EXPECT_EQ(radiusAtEachCall, (std::vector<double>{50.0, 50.0}));
    run.host.onCall = nullptr;

    EXPECT_EQ(run.Step(), 1);
    EXPECT_EQ(run.Position(), (Point{250, 200}));
    EXPECT_EQ(run.movement->radius, 52.0);
    EXPECT_EQ(run.movement->stopped, 0);
    // A cycle is 226 steps long: the one just made and these 225 lead to the crossing point again,
    // and the step after it is back at the start.
    EXPECT_EQ(run.StepTimes(225), (Point{200, -300}));
    EXPECT_EQ(run.StepTimes(1), (Point{250, 200}));
}

TEST_F(SpiralToTheLimit, ReverseSpiralSwingsTheRadiusBetweenTheLimits) {
    Start(CompletionReverseSpiral);
    // From this 226th step on, the radius after step n is 502 - 2 * (n - 226): 500 after the 227th
    // and 6 after the 474th. The next step is back inside the band, so the sign is not flipped a
    // second time.
    run.Step();
    EXPECT_EQ(run.movement->spiralStep, -2.0);
    EXPECT_EQ(run.Step(), 1);
    EXPECT_EQ(run.Position(), (Point{168, -301}));
    EXPECT_EQ(run.movement->radius, 500.0);

    run.StepTimes(474 - 227); // to radius 6
    ASSERT_EQ(run.movement->radius, 6.0);
    ASSERT_EQ(run.movement->spiralStep, -2.0);
    run.Step(); // the 475th: 6 to 4, below 5
    EXPECT_EQ(run.movement->radius, 4.0);
    EXPECT_EQ(run.movement->spiralStep, 2.0);

    // The 476th places the object at radius 4.
    run.Step();
    // The angle is 475 * 3.6 = 1710 degrees, 270 beyond four turns, so y is 200 + 4. The cosine is
    // a hair below zero, which takes x to 199.
    EXPECT_EQ(run.Position(), (Point{199, 204}));
    EXPECT_EQ(run.movement->radius, 6.0);
}

TEST_F(SpiralToTheLimit, ReverseMovementRetracesThePath) {
    Start(CompletionReverseMovement);
    const double angularStep = run.movement->angularStep;
    EXPECT_EQ(run.StepTimes(1), (Point{200, -300}));
    EXPECT_EQ(run.movement->angularStep, -angularStep);
    EXPECT_EQ(run.movement->spiralStep, -2.0);
    // The crossing step had already advanced the angle to 93.6 degrees and the radius to 502
    // before both steps were negated. The first step back therefore goes one point further out,
    // and only then come 90 degrees at radius 500 and 86.4 degrees at 498.
    ExpectWaypoints(run, {{1, {168, -301}}, {2, {200, -300}}, {3, {231, -297}}}, "reversed");
    EXPECT_EQ(run.movement->radius, 496.0);
}

TEST_F(SpiralToTheLimit, AnUnknownCompletionActionLetsTheSpiralRunOn) {
    Start(7);
    const RecordSnapshot before(*run.movement);
    run.StepTimes(100);
    EXPECT_EQ(run.movement->radius, 700.0);
    EXPECT_EQ(run.movement->stopped, 0);
    EXPECT_EQ(run.movement->spiralStep, before.spiralStep);
    EXPECT_EQ(run.movement->angularStep, before.angularStep);
}

TEST(MotionStepTest, AnInvertedBandAppliesTheCompletionActionOnEveryStep) {
    struct Case {
        std::int32_t onCompletion;
        std::vector<double> radii; // after each step
        std::vector<std::int32_t> results;
    };
    // With a minimum of 500 and a maximum of 5, every radius is below the one or above the other.
    // Reversing therefore flips the spiral on each step, 50 to 52 and back, and a reset returns to
    // 50 each time.
    const Case cases[] = {
        {CompletionStop, {52.0, 52.0}, {1, 0}},
        {CompletionReset, {50.0, 50.0, 50.0}, {1, 1, 1}},
        {CompletionReverseSpiral, {52.0, 50.0, 52.0, 50.0}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        RunningMovement run;
        run.definition.spiralVelocity = 100;
        run.definition.minSpiralRadius = 500;
        run.definition.maxSpiralRadius = 5;
        run.definition.onCompletion = c.onCompletion;
        run.Initialize();
        for (std::size_t step = 0; step < c.radii.size(); ++step) {
            EXPECT_EQ(run.Step(), c.results[step]) << "action " << c.onCompletion;
            EXPECT_EQ(run.movement->radius, c.radii[step])
                << "action " << c.onCompletion << ", step " << step + 1;
        }
        // Stop places the object once and Reset restarts the angle after each step, so both stay
        // on the starting point. Reversing the spiral leaves the angle advancing, so its position
        // differs.
        if (c.onCompletion != CompletionReverseSpiral) {
            EXPECT_EQ(run.Position(), (Point{250, 200})) << "action " << c.onCompletion;
        }
    }
}

TEST(MotionStepTest, ARadiusOnTheMinimumIsInsideTheBand) {
    RunningMovement run;
    run.definition.spiralVelocity = -100;
    run.definition.minSpiralRadius = 48;
    run.Initialize();
    run.Step();
    EXPECT_EQ(run.movement->radius, 48.0);
    EXPECT_EQ(run.movement->stopped, 0);
    run.Step();
    EXPECT_EQ(run.movement->radius, 46.0);
    EXPECT_NE(run.movement->stopped, 0);
}

// Both limits apply whichever way the spiral runs: 998 is above 500, so the movement stops
// although it was heading for the band. The object is still placed first, at 200 + 1000.
TEST(MotionStepTest, AShrinkingSpiralAboveTheBandStopsOnTheFirstStep) {
    RunningMovement run;
    run.definition.radius = 1000;
    run.definition.spiralVelocity = -100;
    run.Initialize();
    EXPECT_EQ(run.Step(), 1);
    EXPECT_EQ(run.Position(), (Point{1200, 200}));
    EXPECT_EQ(run.movement->radius, 998.0);
    EXPECT_NE(run.movement->stopped, 0);
}

} // namespace
} // namespace orvant
