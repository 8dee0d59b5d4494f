/*
 * Works out from a recorded trajectory where the movement stopped, reset or reversed. findEvents
 * passes over the steps once, following the completion setting as applied actions change it, and
 * compares the readback before and after each Move. A step yields at most one event, with a stop
 * tested first, then a reset, then a reversal. The actions must be in ascending step order,
 * because one cursor walks them beside the steps.
 */
#include "run/movement_events.h"

#include "contract/action_codes.h"
#include "contract/settings.h"

namespace run {
namespace {

using contract::Completion;

// Zero has no sign here: 2 and -2 are opposite, 0 and -2 are not.
bool oppositeSigns(std::int32_t a, std::int32_t b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

} // namespace

const char* describe(EventKind kind) {
    switch (kind) {
    case EventKind::Stopped:
        return "stopped";
    case EventKind::Reset:
        return "reset";
    case EventKind::ReversedSpiral:
        return "spiral reversed";
    case EventKind::ReversedMovement:
        return "movement reversed";
    }
    return "";
}

std::vector<MovementEvent> findEvents(const Trajectory& trajectory, std::int32_t onCompletion) {
    std::vector<MovementEvent> events;
    const std::vector<StepResult>& steps = trajectory.steps;
    std::size_t nextAction = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StepResult& step = steps[i];
        // Actions of this step are taken in before it is judged, since they preceded its Move. A
        // parameter that is no completion value leaves the tracked setting alone.
        for (; nextAction < trajectory.actions.size() &&
               trajectory.actions[nextAction].request.beforeStep == step.step;
             ++nextAction) {
            const ActionRequest& request = trajectory.actions[nextAction].request;
            if (request.code == contract::action::SetOnCompletion &&
                contract::isCompletion(request.parameter)) {
                onCompletion = request.parameter;
            }
        }
        if (step.moving == 0) {
            continue;
        }
        // The last step has no successor, so the trajectory's own nextMoving tells whether the
        // movement went on.
        const StepResult* following = i + 1 < steps.size() ? &steps[i + 1] : nullptr;
        const std::int32_t nextMoving =
            following != nullptr ? following->moving : trajectory.nextMoving;
        // Only the completion action stops a moving movement inside Move.
        if (nextMoving == 0) {
            events.push_back(MovementEvent{EventKind::Stopped, step.step, step.x, step.y});
            continue;
        }
        // The spiral runs only with a spiral step; only then can the radius leave its band.
        if (step.before.spiralVelocity == 0) {
            continue;
        }
        const Readback& before = step.before;
        const Readback& after = step.after;
        if (onCompletion == static_cast<std::int32_t>(Completion::Reset)) {
            // A reset brings back everything Initialize set; the band inverted
            // resets on every step without changing a thing.
            const bool inverted = after.minSpiralRadius > after.maxSpiralRadius;
            // Equality with the initial state is not enough, as a step that changed nothing would
            // pass too; hence the need for a difference or an inverted band, such as minimum 50
            // and maximum 20.
            if (after == trajectory.initial && (before != after || inverted)) {
                events.push_back(MovementEvent{EventKind::Reset, step.step, step.x, step.y});
            }
            continue;
        }
        if (oppositeSigns(before.spiralVelocity, after.spiralVelocity)) {
            // The turn shows at the next placement: the angle had already advanced.
            const std::int32_t x = following != nullptr ? following->x : step.x;
            const std::int32_t y = following != nullptr ? following->y : step.y;
            // Either sign is enough for a reversed movement: the setting in force, or an angular
            // velocity that turned along with the spiral's.
            const bool movement =
                onCompletion == static_cast<std::int32_t>(Completion::ReverseMovement) ||
                oppositeSigns(before.angularVelocity, after.angularVelocity);
            events.push_back(
                MovementEvent{movement ? EventKind::ReversedMovement : EventKind::ReversedSpiral,
                              step.step, x, y});
        }
    }
    return events;
}

} // namespace run
