// The rule that tells what a step did, and the word for each.
#include "scenario/step_event.h"

#include "scenario/completion.h"

namespace scenario {
namespace {

bool Opposite(int a, int b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

} // namespace

StepEvent TellStep(const StepObservation& step) {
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
    if (Opposite(step.spiralBefore, step.spiralAfter)) {
        const bool movement =
            step.onCompletion == static_cast<std::int32_t>(Completion::ReverseMovement) ||
            Opposite(step.angularBefore, step.angularAfter);
        return movement ? StepEvent::MovementReversed : StepEvent::SpiralReversed;
    }
    return StepEvent::None;
}

const char* Describe(StepEvent event) {
    switch (event) {
    case StepEvent::Stopped:
        return "stopped";
    case StepEvent::Reset:
        return "reset";
    case StepEvent::SpiralReversed:
        return "spiral reversed";
    case StepEvent::MovementReversed:
        return "movement reversed";
    case StepEvent::None:
        break;
    }
    return "";
}

} // namespace scenario
