#pragma once

// What one step did that an author wants marked: stopped, reset, or turned back. Inside Move
// only the completion action does any of these, at the step the spiral leaves its band. Each
// front end observes the step its own way (mvxhost through the get codes and Move's results,
// the page through the runtime record) and fills the same observation; the rule is this one.
//
// "At step N" means one thing everywhere: the Nth Move, the CSV's row N. An event at step N is
// done before that Move; a completion at step N is applied by it, after it placed the object, so
// it is told and marked at row N's position, and row N's read-backs already show what it did.

#include "scenario/completion.h"

#include <cstdint>

namespace scenario {

enum class StepEvent : std::uint8_t { None, Stopped, Reset, SpiralReversed, MovementReversed };
inline constexpr std::uint32_t StepEventCount = 5;

// -1, 0 or 1: the sign of a step or a velocity. Inline: a run tells every step by it.
inline int Sign(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

struct StepObservation {
    bool moved = false;            // Move placed the object (returned nonzero)
    bool stoppedAfter = false;     // the movement is stopped once the step is done
    std::int32_t onCompletion = 0; // the completion action in force during the step
    int spiralBefore = 0;          // signs of the spiral step before and after the Move
    int spiralAfter = 0;
    int angularBefore = 0; // signs of the angular step before and after the Move
    int angularAfter = 0;
    bool afterIsInitial = false;    // the state after the step equals the state after Initialize
    bool beforeIsAfter = false;     // the step changed none of what is compared with the initial
    bool bandInvertedAfter = false; // the minimum spiral radius is above the maximum
};

// Opposite signs: a velocity that turned back.
inline bool OppositeSigns(int a, int b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// Inline, so that a caller that makes the observation only pays for what the rule reads: most
// steps are told by their first lines.
inline StepEvent TellStep(const StepObservation& step) {
    if (!step.moved) {
        return StepEvent::None;
    }
    // Only the completion action stops a moving movement inside Move.
    if (step.stoppedAfter) {
        return StepEvent::Stopped;
    }
    // The spiral runs only with a spiral step; only then can the radius leave its band.
    if (step.spiralBefore == 0) {
        return StepEvent::None;
    }
    if (step.onCompletion == static_cast<std::int32_t>(Completion::Reset)) {
        // A reset brings back everything Initialize set; the band inverted resets on every step
        // without changing a thing.
        return step.afterIsInitial && (!step.beforeIsAfter || step.bandInvertedAfter)
                   ? StepEvent::Reset
                   : StepEvent::None;
    }
    if (OppositeSigns(step.spiralBefore, step.spiralAfter)) {
        const bool movement =
            step.onCompletion == static_cast<std::int32_t>(Completion::ReverseMovement) ||
            OppositeSigns(step.angularBefore, step.angularAfter);
        return movement ? StepEvent::MovementReversed : StepEvent::SpiralReversed;
    }
    return StepEvent::None;
}

// "stopped", "reset", "spiral reversed", "movement reversed"; "" for None.
const char* Describe(StepEvent event);

} // namespace scenario
