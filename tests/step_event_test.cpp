// The rule that tells what a step did, on the observations both front ends fill.
#include "scenario/step_event.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

// Each row feeds one hand-made observation to TellStep, and neighbouring rows differ in few fields
// so that a failure points at one rule. Under ReverseSpiral, a spiral going 1 to -1 with the
// angular sign staying 1 expects SpiralReversed, while the same spiral with the angular sign going
// 1 to -1 expects MovementReversed.
TEST(StepEventTest, OnlyTheCompletionActionStopsResetsOrTurnsBack) {
    constexpr std::int32_t Stop = 0;
    constexpr std::int32_t Reset = 1;
    constexpr std::int32_t ReverseSpiral = 2;
    constexpr std::int32_t ReverseMovement = 3;
    // A value apart from the four above. The rows use it to show that a stop is told whatever the
    // action: moved and stopped with 7 expects Stopped, moved and not stopped with 7 expects None.
    constexpr std::int32_t NoAction = 7;
    struct Case {
        const char* name{};
        // The rows fill this by position, and its flags are plain bools, so swapping two of them
        // in StepObservation would still compile and change what the rows test.
        StepObservation step;
        StepEvent expected{};
    };
    // moved, stoppedAfter, onCompletion, spiral before/after, angular before/after,
    // afterIsInitial, beforeIsAfter, bandInvertedAfter
    const Case cases[] = {
        {"a plain step", {true, false, Stop, 0, 0, 1, 1, false, false, false}, StepEvent::None},
        {"did not move", {false, true, Stop, 1, 1, 1, 1, false, false, false}, StepEvent::None},
        {"stopped by the completion",
         {true, true, Stop, 1, 1, 1, 1, false, false, false},
         StepEvent::Stopped},
        {"stopped, no spiral needed",
         {true, true, NoAction, 0, 0, 1, 1, false, false, false},
         StepEvent::Stopped},
        {"spiral within its band",
         {true, false, ReverseSpiral, 1, 1, 1, 1, false, false, false},
         StepEvent::None},
        {"spiral reversed",
         {true, false, ReverseSpiral, 1, -1, 1, 1, false, false, false},
         StepEvent::SpiralReversed},
        {"spiral reversed inwards",
         {true, false, ReverseSpiral, -1, 1, -1, -1, false, false, false},
         StepEvent::SpiralReversed},
        {"movement reversed",
         {true, false, ReverseMovement, 1, -1, 1, -1, false, false, false},
         StepEvent::MovementReversed},
        {"movement reversed without a turn",
         {true, false, ReverseMovement, 1, -1, 0, 0, false, false, false},
         StepEvent::MovementReversed},
        {"both turned under reverse-spiral",
         {true, false, ReverseSpiral, 1, -1, 1, -1, false, false, false},
         StepEvent::MovementReversed},
        {"no completion action",
         {true, false, NoAction, 1, 1, 1, 1, false, false, false},
         StepEvent::None},
        {"reset", {true, false, Reset, 1, 1, 1, 1, true, false, false}, StepEvent::Reset},
        {"reset with the band inverted",
         {true, false, Reset, 1, 1, 1, 1, true, true, true},
         StepEvent::Reset},
        {"standing at the start, no reset",
         {true, false, Reset, 1, 1, 0, 0, true, true, false},
         StepEvent::None},
        {"reset mode, away from the start",
         {true, false, Reset, 1, 1, 1, 1, false, false, true},
         StepEvent::None},
        {"reset mode, spiral off",
         {true, false, Reset, 0, 0, 1, 1, true, false, false},
         StepEvent::None},
        {"reset mode ignores a sign change",
         {true, false, Reset, 1, -1, 1, 1, false, false, false},
         StepEvent::None},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run names every failing row.
    for (const Case& c : cases) {
        EXPECT_EQ(TellStep(c.step), c.expected) << c.name;
    }
}

// A spiral step of 0 turned round is -0.0: still no spiral.
TEST(StepEventTest, NegativeZeroHasNoSign) {
    // -0.0 compares equal to 0 although its sign bit is set, so a Sign that looked at the bit
    // would fail here.
    EXPECT_EQ(Sign(-0.0), 0);
    // Tiny but not zero: a tolerance around zero, or narrowing to float, would lose this sign.
    EXPECT_EQ(Sign(-1e-300), -1);
    EXPECT_EQ(Sign(0.02), 1);
}

} // namespace
} // namespace scenario
