// A runtime movement's record copied for the page, and one Move observed from two copies.
#include "web/wasm_exports/runtime_state.h"

#include "runtime/circular_run_mvt.h"

namespace web {
namespace {

// Everything a reset brings back; whether it moves and its completion action it keeps.
bool SameMotion(const RuntimeState& a, const RuntimeState& b) {
    // The doubles are compared exactly, without tolerance: a radius of 50.0 against 50.0001 is a
    // difference, and a NaN would differ even from itself.
    return a.centreX == b.centreX && a.centreY == b.centreY &&
           a.minSpiralRadius == b.minSpiralRadius && a.maxSpiralRadius == b.maxSpiralRadius &&
           a.angularStep == b.angularStep && a.spiralStep == b.spiralStep && a.radius == b.radius &&
           a.angle == b.angle;
}

} // namespace

// Copies by value, so a state taken before a Move keeps the old numbers while the movement
// changes; StepRuntime relies on this.
RuntimeState StateOf(const orvant::CircularRunMvt& movement) {
    RuntimeState state;
    state.stopped = movement.stopped != 0;
    state.onCompletion = movement.onCompletion;
    state.centreX = movement.centreX;
    state.centreY = movement.centreY;
    state.minSpiralRadius = movement.minSpiralRadius;
    state.maxSpiralRadius = movement.maxSpiralRadius;
    state.angularStep = movement.angularStep;
    state.spiralStep = movement.spiralStep;
    state.radius = movement.radius;
    state.angle = movement.angle;
    return state;
}

scenario::StepObservation Observe(const RuntimeState& before, const RuntimeState& after, bool moved,
                                  const RuntimeState& initial) {
    scenario::StepObservation step;
    step.moved = moved;
    step.stoppedAfter = after.stopped;
    step.onCompletion = after.onCompletion;
    // Only signs go on, before and after, so a turn from 0.5 to -0.5 shows while the size of the
    // step is dropped.
    step.spiralBefore = scenario::Sign(before.spiralStep);
    step.spiralAfter = scenario::Sign(after.spiralStep);
    step.angularBefore = scenario::Sign(before.angularStep);
    step.angularAfter = scenario::Sign(after.angularStep);
    // Also true when nothing has changed since Initialize; beforeIsAfter, true in that case too,
    // separates it from a return to the initial record.
    step.afterIsInitial = SameMotion(after, initial);
    step.beforeIsAfter = SameMotion(before, after);
    // Strictly greater: limits of 50 and 50 are not inverted, a minimum of 60 with a maximum of 50
    // is.
    step.bandInvertedAfter = after.minSpiralRadius > after.maxSpiralRadius;
    return step;
}

} // namespace web
