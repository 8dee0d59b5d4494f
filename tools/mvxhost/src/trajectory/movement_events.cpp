// Finding where the completion action showed in a run.
#include "trajectory/movement_events.h"

#include "scenario/action_code.h"
#include "scenario/completion.h"

namespace run {

// Replays the run's events beside its steps, because what a step means depends on the completion
// action in force then. onCompletion starts as the caller's value and is updated on the way.
std::vector<MovementEvent> FindEvents(const Trajectory& trajectory, std::int32_t onCompletion) {
    using scenario::StepEvent;
    std::vector<MovementEvent> events;
    const std::vector<StepResult>& steps = trajectory.steps;
    // Moves forward only, across the steps, which relies on the events being in step order.
    std::size_t next = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StepResult& step = steps[i];
        for (; next < trajectory.events.size() && trajectory.events[next].event.step == step.step;
             ++next) {
            const scenario::Event& event = trajectory.events[next].event;
            // A value that is no completion action is passed over and the earlier one stays.
            // Events come before their step's Move, so a change counts for that same step.
            if (event.type == scenario::EventType::ActionCode &&
                event.code == scenario::action::SetOnCompletion &&
                scenario::IsCompletion(event.arguments[0])) {
                onCompletion = event.arguments[0];
            }
        }
        const Readback& before = step.before;
        const Readback& after = step.after;
        scenario::StepObservation observed;
        observed.moved = step.moving != 0;
        observed.stoppedAfter = step.stoppedAfter;
        observed.onCompletion = onCompletion;
        // Signs are compared, not sizes: 75 to -75 is a change of direction, 75 to 50 is none.
        observed.spiralBefore = scenario::Sign(before.spiralVelocity);
        observed.spiralAfter = scenario::Sign(after.spiralVelocity);
        observed.angularBefore = scenario::Sign(before.angularVelocity);
        observed.angularAfter = scenario::Sign(after.angularVelocity);
        observed.afterIsInitial = after == trajectory.initial;
        observed.beforeIsAfter = before == after;
        observed.bandInvertedAfter = after.minSpiralRadius > after.maxSpiralRadius;
        const StepEvent kind = scenario::TellStep(observed);
        if (kind == StepEvent::None) {
            continue;
        }
        events.push_back(MovementEvent{kind, step.step, step.x, step.y});
    }
    return events;
}

} // namespace run
