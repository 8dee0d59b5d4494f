/*
 * Infers completion events by comparing neighbouring step records: the next one shows a stop, the
 * previous one a sign flip or a radius jump. The result is in step order, and one step can give
 * two events, with Stopped first.
 */
#include "trajectory.h"

#include <cstdlib>

namespace commands {

std::vector<Event> findEvents(const std::vector<StepRecord>& steps) {
    std::vector<Event> events;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const StepRecord& now = steps[k];
        if (now.moving == 0) {
            continue;
        }
        // The stop is placed on the last moving step, so the final record cannot give one.
        if (k + 1 < steps.size() && steps[k + 1].moving == 0 && !steps[k + 1].actionBefore) {
            events.push_back({EventKind::Stopped, now.step, now.x, now.y});
        }
        if (k == 0 || now.actionBefore) {
            continue;
        }
        const StepRecord& before = steps[k - 1];
        // The test for nonzero matters because 0 equals -0, and a steady zero would pass as a
        // flip.
        const bool spiralFlipped =
            before.spiralVelocity != 0 && now.spiralVelocity == -before.spiralVelocity;
        const bool turnFlipped =
            before.angularVelocity != 0 && now.angularVelocity == -before.angularVelocity;
        // Widened before subtracting, so two distant 32-bit radii cannot overflow.
        const std::int64_t jump = std::llabs(static_cast<std::int64_t>(now.radius) - before.radius);
        // Velocities are per 50 steps. At 500 one step is 10, so a jump of 12 is still ordinary
        // and 13 is a reset.
        const std::int64_t spiralStep =
            std::llabs(static_cast<std::int64_t>(before.spiralVelocity)) / 50;
        if (spiralFlipped) {
            events.push_back({turnFlipped ? EventKind::ReversedMovement : EventKind::ReversedSpiral,
                              now.step, now.x, now.y});
        } else if (before.spiralVelocity != 0 && jump > spiralStep + 2) {
            events.push_back({EventKind::Reset, now.step, now.x, now.y});
        }
    }
    return events;
}

const char* completionName(std::int32_t onCompletion) {
    switch (onCompletion) {
    case 0:
        return "stop";
    case 1:
        return "reset";
    case 2:
        return "reverse spiral";
    case 3:
        return "reverse movement";
    default:
        return "none (not 0 to 3)";
    }
}

const char* eventName(EventKind kind) {
    switch (kind) {
    case EventKind::Stopped:
        return "stopped";
    case EventKind::Reset:
        return "reset";
    case EventKind::ReversedSpiral:
        return "reversed spiral";
    case EventKind::ReversedMovement:
        return "reversed movement";
    }
    return "?";
}

} // namespace commands
