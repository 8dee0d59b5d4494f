// Telling where the completion action showed in a run, step by step.
#include "picture/movement_events.h"

#include "scenario/action_code.h"
#include "scenario/completion.h"

namespace picture {

void EventFinder::Event(const scenario::AppliedEvent& applied) {
    const scenario::Event& event = applied.event;
    // The argument is read only once the type and code match. A value that IsCompletion refuses
    // leaves the former setting in force. The change counts for later Tell calls only, so an event
    // must be fed before the step it precedes.
    if (event.type == scenario::EventType::ActionCode &&
        event.code == scenario::action::SetOnCompletion &&
        scenario::IsCompletion(event.arguments[0])) {
        onCompletion_ = event.arguments[0];
    }
}

scenario::StepEvent EventFinder::Tell(const StepResult& step) const {
    const Readback& before = step.before;
    const Readback& after = step.after;
    scenario::StepObservation observed;
    observed.moved = step.moving != 0;
    observed.stoppedAfter = step.stoppedAfter;
    observed.onCompletion = onCompletion_;
    // The rule gets only the signs of the velocities, enough to show a reversal but not a change
    // of speed.
    observed.spiralBefore = scenario::Sign(before.spiralVelocity);
    observed.spiralAfter = scenario::Sign(after.spiralVelocity);
    observed.angularBefore = scenario::Sign(before.angularVelocity);
    observed.angularAfter = scenario::Sign(after.angularVelocity);
    // Compares with the read-back given to Start, which must therefore come before the first Tell.
    observed.afterIsInitial = after == initial_;
    observed.beforeIsAfter = before == after;
    // Equal radii do not count as inverted.
    observed.bandInvertedAfter = after.minSpiralRadius > after.maxSpiralRadius;
    return scenario::TellStep(observed);
}

} // namespace picture
