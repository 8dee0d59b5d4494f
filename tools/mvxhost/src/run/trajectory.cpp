/*
 * Drives one runtime movement through a set number of steps and records what it reports. The
 * movement is made from the session's definition and initialised on a host object's record, which
 * is then passed to every action and move. Requested actions go out just before their step, then
 * the step moves the object, and the position and the movement's own values are read back. Module
 * faults are checked right after creation and again once the movement has been released.
 */
#include "run/trajectory.h"

#include <algorithm>

#include "contract/action_codes.h"
#include "host/host_object.h"
#include "host/runtime_movement.h"
#include "usage_error.h"

namespace run {
namespace {

namespace action = contract::action;

// Every value is fetched by an action call with parameter 0, so one readback costs eight calls
// into the movement.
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

} // namespace

bool Readback::operator==(const Readback& other) const {
    return centreX == other.centreX && centreY == other.centreY &&
           angularVelocity == other.angularVelocity && angle == other.angle &&
           radius == other.radius && spiralVelocity == other.spiralVelocity &&
           minSpiralRadius == other.minSpiralRadius && maxSpiralRadius == other.maxSpiralRadius;
}

Trajectory runMovement(const session::MovementSession& session, const RunOptions& options) {
    const host::Definition& definition = session.definition();
    host::Owned<host::RuntimeMovement> movement(host::RuntimeMovement(definition.createRunMvt()));
    session.requireNoFaults();
    if (!movement) {
        throw UsageError("CreateRunMvt gave no runtime movement");
    }
    host::HostObject object;
    void* record = object.record();
    movement->initialize(definition.object(), record);

    // Actions in the order of their steps, command-line order within a step.
    std::vector<ActionRequest> pending = options.actions;
    // The step loop walks this list with a single index that never goes back, so it depends on
    // ascending steps, counted from 1 as the loop counts them. A request for step 12 in a run of
    // 10 steps is not sent.
    std::stable_sort(
        pending.begin(), pending.end(),
        [](const ActionRequest& a, const ActionRequest& b) { return a.beforeStep < b.beforeStep; });

    Trajectory trajectory;
    trajectory.initial = readBack(*movement, record);
    trajectory.steps.reserve(options.steps);
    std::size_t next = 0;
    Readback current = trajectory.initial;
    for (std::uint32_t step = 1; step <= options.steps; ++step) {
        bool acted = false;
        for (; next < pending.size() && pending[next].beforeStep == step; ++next) {
            AppliedAction applied{pending[next], 0};
            applied.result =
                movement->action(record, applied.request.code, applied.request.parameter);
            // The matching get code is asked straight away, before another action of the same step
            // can change the value.
            const action::Code* code = action::find(applied.request.code);
            if (code != nullptr && code->readBack != 0) {
                applied.readBack = movement->action(record, code->readBack, 0);
            }
            trajectory.actions.push_back(applied);
            acted = true;
        }
        StepResult result;
        result.step = step;
        // With an action before step 3 only, step 3 reads its opening values afresh, while step 4
        // reuses what step 3 ended with.
        result.before = acted ? readBack(*movement, record) : current;
        object.log().clear();
        result.moving = movement->move(record);
        result.x = object.x();
        result.y = object.y();
        result.after = readBack(*movement, record);
        current = result.after;
        trajectory.steps.push_back(result);
    }
    // One move beyond the requested steps tells whether the movement would still be going. Its
    // position is not recorded, and with zero steps it is the only move made.
    object.log().clear();
    trajectory.nextMoving = movement->move(record);
    // Released here rather than at the end of the scope, so that the fault check below comes after
    // it.
    movement.reset();
    session.requireNoFaults();
    return trajectory;
}

} // namespace run
