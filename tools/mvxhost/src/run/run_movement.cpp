#include "run/trajectory.h"

#include "host/host_object.h"
#include "host/runtime_movement.h"
#include "run/hosted_movement.h"
#include "scenario/action_code.h"
#include "scenario/apply.h"
#include "scenario/scenario.h"
#include "usage_error.h"

namespace run {
namespace {

namespace action = scenario::action;

Readback readBack(const host::RuntimeMovement& movement, void* hostObject) {
    auto get = [&](std::int32_t code) { return movement.action(hostObject, code, 0); };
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

// A runtime movement of the session's definition, initialised for a new object.
class StartedMovement {
public:
    explicit StartedMovement(const session::MovementSession& session)
        : movement_(host::RuntimeMovement(session.definition().createRunMvt())) {
        session.requireNoFaults();
        if (!movement_) {
            throw UsageError("CreateRunMvt gave no runtime movement");
        }
        movement_->initialize(session.definition().object(), object_.record());
    }

    const host::RuntimeMovement& movement() const { return *movement_; }
    host::HostObject& object() { return object_; }
    void* record() { return object_.record(); }
    std::int32_t move() {
        object_.log().clear();
        return movement_->move(object_.record());
    }

private:
    host::Owned<host::RuntimeMovement> movement_;
    host::HostObject object_;
};

// Whether the movement stands stopped after `step`, told where the next Move cannot tell it: a
// stop or start before that Move would hide what the step did. The run is played again on a
// second runtime movement up to `step`, and Move called once more with nothing between.
bool stoppedAfterReplay(const session::MovementSession& session,
                        const std::vector<scenario::Event>& scheduled, std::uint32_t step) {
    bool stopped = false;
    {
        StartedMovement replay(session);
        HostedMovement hosted(replay.movement(), replay.object());
        std::size_t next = 0;
        for (std::uint32_t s = 1; s <= step; ++s) {
            for (; next < scheduled.size() && scheduled[next].step == s; ++next) {
                scenario::ApplyEvent(hosted, scheduled[next]);
            }
            replay.move();
        }
        stopped = replay.move() == 0;
    }
    session.requireNoFaults();
    return stopped;
}

} // namespace

bool Readback::operator==(const Readback& other) const {
    return centreX == other.centreX && centreY == other.centreY &&
           angularVelocity == other.angularVelocity && angle == other.angle &&
           radius == other.radius && spiralVelocity == other.spiralVelocity &&
           minSpiralRadius == other.minSpiralRadius && maxSpiralRadius == other.maxSpiralRadius;
}

Trajectory runMovement(const session::MovementSession& session, const RunOptions& options) {
    std::vector<scenario::Event> written;
    for (const EventRequest& request : options.events) {
        written.push_back(request.event);
    }
    const std::vector<scenario::Event> scheduled = scenario::Scheduled(written);

    Trajectory trajectory;
    {
        StartedMovement started(session);
        HostedMovement hosted(started.movement(), started.object());
        trajectory.initial = readBack(started.movement(), started.record());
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
                    stoppedAfterReplay(session, scheduled, step - 1);
            }
            for (std::size_t i = first; i < next; ++i) {
                trajectory.events.push_back(scenario::ApplyEvent(hosted, scheduled[i]));
                acted = true;
            }
            StepResult result;
            result.step = step;
            result.before = acted ? readBack(started.movement(), started.record()) : current;
            result.moving = started.move();
            result.x = started.object().x();
            result.y = started.object().y();
            result.after = readBack(started.movement(), started.record());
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
            trajectory.steps.back().stoppedAfter = started.move() == 0;
        }
    }
    // Deleting the runtime movement counts too.
    session.requireNoFaults();
    return trajectory;
}

} // namespace run
