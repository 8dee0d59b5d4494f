// A runtime movement's life: the base's defaults, CreateRunMvt, Initialize, Reset and Delete.
#include "definition/circular_mvt.h"
#include "runtime/action_codes.h"
#include "runtime/circular_run_mvt.h"
#include "runtime/motion_constants.h"
#include "tests/support/recording_host.h"
#include "tests/support/running_movement.h"
#include "tests/support/test_memory.h"

#include <cstring>
#include <gtest/gtest.h>

namespace orvant {
namespace {

using test::MemoryWatch;
using test::RecordingHost;
using test::RecordSnapshot;
using test::RunningMovement;

TEST(RunMvtBaseTest, AnswersWithItsDefaultsAndCallsNoHostRoutine) {
    RecordingHost host;
    // Non-zero values, so that a base method writing zeros or its own arguments into the object
    // would be noticed.
    host.object.speed = 180;
    host.object.x = 12;
    host.object.y = 34;
    HostObject before = host.object;

    RunMvtBase* base = new RunMvtBase();
    ASSERT_NE(base, nullptr);
    const CircularMvt definition;
    // The base keeps nothing from this call: the queries below still answer with fixed defaults.
    base->Initialize(&definition, &host.object);
    EXPECT_EQ(base->HostOperation4(), 1);
    EXPECT_EQ(base->Move(&host.object), 0);
    // Position 1, 2 differs from the object's 12, 34, and speed 100 from its 180, so a write by
    // either call would break the comparison below.
    base->SetPosition(&host.object, 1, 2);
    base->SetSpeed(&host.object, 100);
    EXPECT_EQ(base->HostOperation21(1, 2, 3), 0);
    EXPECT_EQ(base->Action(&host.object, ActGetCentreX, 0), 0);
    // Zero although the object's speed is 180: the base does not look at the object.
    EXPECT_EQ(base->GetSpeed(&host.object), 0);
    EXPECT_EQ(base->HostOperation24(7), 0);
    EXPECT_EQ(base->HostOperation25(7), 0);
    EXPECT_EQ(base->HostOperation26(7), 0);

    EXPECT_TRUE(host.calls.empty());
    // Compares the object's raw bytes, so fields the test never names are covered as well.
    EXPECT_EQ(std::memcmp(&before, &host.object, sizeof before), 0);

    // Started just before Delete, so the single release counted is the movement itself.
    const MemoryWatch watch;
    base->Delete();
    EXPECT_EQ(watch.Releases(), 1u);
}

TEST(CreateRunMvtTest, GivesOneDistinctHeapObjectPerCallReleasedByDelete) {
    const CircularMvt definition;
    const MemoryWatch watch;
    RunMvtBase* first = definition.CreateRunMvt();
    RunMvtBase* second = definition.CreateRunMvt();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // One block per movement: creating it makes no further allocations.
    EXPECT_EQ(watch.Allocations(), 2u);
    EXPECT_EQ(first->HostOperation4(), 1);

    first->Delete();
    second->Delete();
    EXPECT_EQ(watch.Releases(), 2u);
}

TEST(CreateRunMvtTest, GivesNullWhenMemoryIsExhausted) {
    const CircularMvt definition;
    const MemoryWatch watch;
    {
        // Limited to this block, so memory works again for what follows.
        const test::AllocationFailure failure;
        EXPECT_EQ(definition.CreateRunMvt(), nullptr);
    }
    // The refused request is not counted, and nothing was obtained before it that would have to be
    // given back.
    EXPECT_EQ(watch.Allocations(), 0u);
}

// The motion fields that Initialize and Reset take from a definition with the default settings.
void ExpectDefaultMotion(const CircularRunMvt& m) {
    EXPECT_EQ(m.centreX, 200);
    EXPECT_EQ(m.centreY, 200);
    EXPECT_EQ(m.minSpiralRadius, 5);
    EXPECT_EQ(m.maxSpiralRadius, 500);
    // Radians per step: 180 / 360 of a turn times 6.283185307, divided by 50 steps, is
    // 0.06283185307. The spiral step is likewise the spiral velocity divided by 50.
    EXPECT_EQ(m.angularStep, 0.06283185307);
    EXPECT_EQ(m.spiralStep, 0.0);
    EXPECT_EQ(m.radius, 50.0);
    EXPECT_EQ(m.angle, 0.0);
}

TEST(CreateRunMvtTest, AnUninitialisedMovementIsStoppedAndUnbound) {
    // Creates the movement without initializing it, so what follows is the state left by
    // construction. It counts as stopped because it has no definition to take settings from.
    RunningMovement run;
    EXPECT_EQ(run.movement->definition, nullptr);
    EXPECT_NE(run.movement->stopped, 0);
    EXPECT_EQ(run.movement->radius, 0.0);
}

TEST(InitializeTest, TakesTheDefaultSettings) {
    RunningMovement run;
    run.Initialize();
    const CircularRunMvt& m = *run.movement;
    EXPECT_EQ(m.definition, &run.definition);
    EXPECT_EQ(m.stopped, 0);
    EXPECT_EQ(m.onCompletion, CompletionStop);
    ExpectDefaultMotion(m);
    // The object's speed receives the default angular velocity as it stands, while angularStep
    // holds the converted one.
    EXPECT_EQ(run.host.object.speed, 180);
    EXPECT_TRUE(run.host.calls.empty());
}

TEST(InitializeTest, ConvertsEachSettingInDoublePrecision) {
    struct Case {
        const char* name;
        // Changes one setting before Initialize runs; a change made afterwards would not be picked
        // up until the next load.
        void (*change)(CircularMvt&);
        // A pointer to a data member, so one loop can read a different field of the movement in
        // each case.
        double CircularRunMvt::*field;
        double expected;
    };
    const Case cases[] = {
        {"start angle 90", [](CircularMvt& d) { d.startAngle = 90; }, &CircularRunMvt::angle,
         1.57079632675},
        {"start angle 360", [](CircularMvt& d) { d.startAngle = 360; }, &CircularRunMvt::angle,
         TwoPi},
        {"start angle 4294967295", [](CircularMvt& d) { d.startAngle = 4294967295u; },
         &CircularRunMvt::angle, 74961320.56108204},
        {"radius 4294967295", [](CircularMvt& d) { d.radius = 4294967295u; },
         &CircularRunMvt::radius, 4294967295.0},
        {"angular velocity -180", [](CircularMvt& d) { d.angularVelocity = -180; },
         &CircularRunMvt::angularStep, -0.06283185307},
        {"angular velocity 13", [](CircularMvt& d) { d.angularVelocity = 13; },
         &CircularRunMvt::angularStep, 0.0045378560550555554},
        {"angular velocity 100", [](CircularMvt& d) { d.angularVelocity = 100; },
         &CircularRunMvt::angularStep, 0.03490658503888889},
        // Dividing first: multiplying first would give 0.005934119456611111.
        {"angular velocity 17", [](CircularMvt& d) { d.angularVelocity = 17; },
         &CircularRunMvt::angularStep, 0.005934119456611112},
        {"spiral velocity 1", [](CircularMvt& d) { d.spiralVelocity = 1; },
         &CircularRunMvt::spiralStep, 0.02},
        {"spiral velocity -75", [](CircularMvt& d) { d.spiralVelocity = -75; },
         &CircularRunMvt::spiralStep, -1.5},
        {"spiral velocity 100", [](CircularMvt& d) { d.spiralVelocity = 100; },
         &CircularRunMvt::spiralStep, 2.0},
    };
    for (const Case& c : cases) {
        RunningMovement run;
        c.change(run.definition);
        run.Initialize();
        // Exact equality on doubles, so the order of operations in the conversion matters:
        // rearranging the arithmetic can change the last digit and fail a case.
        EXPECT_EQ(run.movement->*c.field, c.expected) << c.name;
    }
}

TEST(InitializeTest, WritesTheUnconvertedAngularVelocityIntoTheObjectsSpeed) {
    RunningMovement run;
    run.definition.angularVelocity = -180;
    run.Initialize();
    // The sign survives too: a negative angular velocity is a negative speed.
    EXPECT_EQ(run.host.object.speed, -180);
}

TEST(InitializeTest, MovesOnlyWhenFlagsIsExactlyOne) {
    struct Case {
        std::uint32_t flags;
        std::uint8_t stopped;
    };
    // Flags is compared with one as a whole word. 3 and 0x80000001 have bit zero set, yet give a
    // stopped movement.
    const Case cases[] = {{0, 1}, {1, 0}, {2, 1}, {3, 1}, {0x80000001u, 1}};
    for (const Case& c : cases) {
        RunningMovement run;
        run.definition.flags = c.flags;
        run.Initialize();
        EXPECT_EQ(run.movement->stopped, c.stopped) << "flags " << c.flags;
    }
}

TEST(InitializeTest, CalledAgainSetsEverythingAfreshFromTheDefinitionItIsGiven) {
    RunningMovement run;
    run.Initialize();
    // Stopping the movement and changing its completion action and radius gives the second
    // Initialize something to overwrite.
    run.movement->Stop(&run.host.object, 0);
    run.Action(ActSetOnCompletion, CompletionReverseSpiral);
    run.Action(ActSetRadius, 120);

    CircularMvt other;
    other.radius = 70;
    other.onCompletion = CompletionReset;
    other.angularVelocity = 50;
    run.movement->Initialize(&other, &run.host.object);

    // The movement keeps the definition's address, not a copy, so the definition must live for as
    // long as the movement may read it, as Reset does.
    EXPECT_EQ(run.movement->definition, &other);
    EXPECT_EQ(run.movement->stopped, 0);
    EXPECT_EQ(run.movement->onCompletion, CompletionReset);
    EXPECT_EQ(run.movement->radius, 70.0);
    EXPECT_EQ(run.host.object.speed, 50);
}

TEST(ResetTest, ReloadsTheMotionSettingsAndLeavesStoppedOnCompletionAndTheObject) {
    RunningMovement run;
    run.Initialize();
    HostObject& object = run.host.object;
    // Speed 100 has to outlast the Reset. GetSpeed then still answers 100, although angularStep is
    // back to the value for 180.
    run.movement->SetSpeed(&object, 100);
    run.movement->SetPosition(&object, 10, 10);
    run.movement->Stop(&object, 0);
    run.Action(ActSetOnCompletion, CompletionReverseMovement);
    run.Action(ActSetAngle, 45);
    run.Action(ActSetRadius, 80);
    run.Action(ActSetSpiralVelocity, 75);
    run.Action(ActSetMinSpiralRadius, 1);
    run.Action(ActSetMaxSpiralRadius, 2);
    // Written straight into the object, so a Reset that recomputed the position would be caught by
    // the byte comparison below.
    object.x = 11;
    object.y = 22;
    const HostObject before = object;

    run.movement->Reset(&object);

    const CircularRunMvt& m = *run.movement;
    ExpectDefaultMotion(m);
    EXPECT_EQ(m.definition, &run.definition);
    EXPECT_EQ(m.stopped, 1);
    EXPECT_EQ(m.onCompletion, CompletionReverseMovement);
    EXPECT_EQ(run.movement->GetSpeed(&object), 100);
    EXPECT_EQ(std::memcmp(&before, &object, sizeof before), 0);
    // Covers the whole test: the setters, Stop and the actions before Reset made no recorded host
    // call either.
    EXPECT_TRUE(run.host.calls.empty());
}

TEST(ResetTest, ReadsTheDefinitionAsItIsThenButNotItsFlagsOrCompletionAction) {
    RunningMovement run;
    run.Initialize();
    // Changed after Initialize, so the movement still runs on the old values until Reset reads the
    // definition again.
    run.definition.radius = 75;
    run.definition.centreX = -3;
    run.definition.flags = 0;
    run.definition.onCompletion = CompletionReset;
    run.movement->Reset(&run.host.object);
    EXPECT_EQ(run.movement->radius, 75.0);
    EXPECT_EQ(run.movement->centreX, -3);
    // Still moving although the definition's flags are now 0: whether to move at the start is
    // decided in Initialize, not in Reset.
    EXPECT_EQ(run.movement->stopped, 0);
    EXPECT_EQ(run.movement->onCompletion, CompletionStop);

    // Initialize reads the two settings Reset passed over, so the movement is now stopped and has
    // the new completion action.
    run.Initialize();
    EXPECT_EQ(run.movement->stopped, 1);
    EXPECT_EQ(run.movement->onCompletion, CompletionReset);
}

TEST(RuntimeLifecycleTest, MovementsOfOneDefinitionAreIndependent) {
    RecordingHost host;
    CircularMvt definition;
    HostObject firstObject = host.NewObject();
    HostObject secondObject = host.NewObject();
    // CreateRunMvt returns the base type; the cast gives access to the fields the snapshot
    // records.
    auto* first = static_cast<CircularRunMvt*>(definition.CreateRunMvt());
    auto* second = static_cast<CircularRunMvt*>(definition.CreateRunMvt());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->Initialize(&definition, &firstObject);
    second->Initialize(&definition, &secondObject);

    first->SetSpeed(&firstObject, -100);
    first->Move(&firstObject);
    first->Move(&firstObject);
    // Taken just before the first movement is deleted, to show that deleting one leaves the
    // other's record as it was.
    const RecordSnapshot secondBefore(*second);
    const CircularMvt untouched;

    first->Delete();
    EXPECT_EQ(RecordSnapshot(*second), secondBefore);
    EXPECT_EQ(secondObject.speed, 180);
    EXPECT_EQ(definition.IsEqual(&untouched), 1);
    EXPECT_EQ(second->Move(&secondObject), 1);
    // Centre 200 plus radius 50 is 250, the right-hand edge of the circle, so the second movement
    // starts its path there despite the two steps of the first.
    EXPECT_EQ(secondObject.x, 250);
    second->Delete();
}

TEST(RuntimeLifecycleTest, AllocatesNothingAfterCreation) {
    RunningMovement run;
    run.definition.spiralVelocity = 100;
    run.definition.onCompletion = CompletionReset;
    HostObject& object = run.host.object;

    // Started after the movement exists, so its own allocation is not counted.
    const MemoryWatch watch;
    run.Initialize();
    // Spiral velocity 100 is 2 units a step, so growing from radius 50 to 500 takes about 225
    // steps, which fits into 1000 four times.
    for (int step = 0; step < 1000; ++step) {
        run.Step(); // crosses the band and resets four times
    }
    // Starts one below the first code and ends one past the last, so codes outside the range must
    // also get by without allocating.
    for (std::int32_t code = ActSetCentreX - 1; code <= ActGetMaxSpiralRadius + 1; ++code) {
        run.Action(code, 3);
    }
    run.movement->SetPosition(&object, 5, 6);
    run.movement->SetSpeed(&object, 40);
    run.movement->Reverse(&object);
    run.movement->Stop(&object, 0);
    // A step while stopped, then one after Start and Reset, so both paths through a step are
    // covered.
    run.Step();
    run.movement->Start(&object);
    run.movement->Reset(&object);
    run.Step();
    EXPECT_EQ(watch.Allocations(), 0u);
    EXPECT_EQ(watch.Releases(), 0u);
}

} // namespace
} // namespace orvant
