// Driving one runtime movement step by step, with the events before their steps.
#include "run/run_movement.h"

#include "scenario/action_code.h"
#include "scenario/apply.h"
#include "scenario/scenario.h"
#include "session/hosted_movement.h"
#include "usage_error.h"

namespace run {
namespace {

namespace action = scenario::action;

Readback ReadBack(session::HostedMovement& movement) {
    auto get = [&](std::int32_t code) { return movement.Action(code, 0); };
    Readback values;
    values.centreX = get(action::GetCentreX);
    values.centreY = get(action::GetCentreY);
    values.angularVelocity = get(action::GetAngularVelocity);
    values.angle = get(action::GetAngle);
    values.radius = get(action::GetRadius);
    values.spiralVelocity = get(action::GetSpiralVelocity);
    values.minSpiralRadius = get(action::GetMinSpiralRadius);
    values.maxSpiralRadius = get(action::GetMaxSpiralRadius);
    return values;
}

// Whether the movement stands stopped after `step`, told where the next Move cannot tell it: a
// stop or start before that Move would hide what the step did. The run is played again on a
// second runtime movement up to `step`, and Move called once more with nothing between.
bool StoppedAfterReplay(const session::MovementSession& session,
                        const std::vector<scenario::Event>& scheduled, std::uint32_t step) {
    bool stopped = false;
    {
        session::HostedMovement replay(session);
        std::size_t next = 0;
        for (std::uint32_t s = 1; s <= step; ++s) {
            for (; next < scheduled.size() && scheduled[next].step == s; ++next) {
                scenario::ApplyEvent(replay, scheduled[next]);
            }
            replay.Move();
        }
        stopped = replay.Move() == 0;
    }
    session.RequireNoFaults();
    return stopped;
}

} // namespace

Trajectory RunMovement(const session::MovementSession& session, const RunOptions& options) {
    std::vector<scenario::Event> written;
    for (const EventRequest& request : options.events) {
        written.push_back(request.event);
    }
    const std::vector<scenario::Event> scheduled = scenario::Scheduled(written);

    Trajectory trajectory;
    {
        session::HostedMovement started(session);
        trajectory.initial = ReadBack(started);
        trajectory.steps.reserve(options.steps);
        std::size_t next = 0;
        Readback current = trajectory.initial;
        for (std::uint32_t step = 1; step <= options.steps; ++step) {
            bool acted = false;
            bool stopsOrStarts = false;
            const std::size_t first = next;
            for (; next < scheduled.size() && scheduled[next].step == step; ++next) {
                stopsOrStarts = stopsOrStarts || scenario::StopsOrStarts(scheduled[next]);
            }
            if (stopsOrStarts && !trajectory.steps.empty() && trajectory.steps.back().moving != 0) {
                trajectory.steps.back().stoppedAfter =
                    StoppedAfterReplay(session, scheduled, step - 1);
            }
            for (std::size_t i = first; i < next; ++i) {
                trajectory.events.push_back(scenario::ApplyEvent(started, scheduled[i]));
                acted = true;
            }
            StepResult result;
            result.step = step;
            result.before = acted ? ReadBack(started) : current;
            result.moving = started.Move();
            result.x = started.object.X();
            result.y = started.object.Y();
            result.after = ReadBack(started);
            // A Move that did not move leaves the movement stopped; after one that did, the next
            // Move tells (below, or on the replay when a stop or start comes first).
            result.stoppedAfter = result.moving == 0;
            if (!trajectory.steps.empty() && trajectory.steps.back().moving != 0 &&
                !stopsOrStarts) {
                trajectory.steps.back().stoppedAfter = result.moving == 0;
            }
            current = result.after;
            trajectory.steps.push_back(result);
        }
        // One Move past the last, on the movement about to be deleted: whether the last step
        // stopped.
        if (!trajectory.steps.empty() && trajectory.steps.back().moving != 0) {
            trajectory.steps.back().stoppedAfter = started.Move() == 0;
        }
    }
    // Deleting the runtime movement counts too.
    session.RequireNoFaults();
    return trajectory;
}

} // namespace run
