// One step of the movement, the host's per-object call on every step of its game loop.
#include "host_interface/host_object.h"
#include "host_interface/host_routines.h"
#include "runtime/circular_run_mvt.h"
#include "runtime/integer_conversion.h"
#include "runtime/motion_constants.h"

#include <cmath>

namespace orvant {

std::int32_t CircularRunMvt::Move(HostObject* object) {
    if (stopped != 0) {
        HostRoutines* routines = object->routines;
        routines->ReportMotion(object, 0);
        routines->CompleteStep(object);
        return 0;
    }

    // The position uses the angle and radius the previous step left.
    double x = std::cos(angle) * radius;
    x = x + static_cast<double>(centreX);
    object->x = LowBits16Signed(TruncateToInt64(x));
    const double rise = std::sin(angle) * radius;
    const double y = static_cast<double>(centreY) - rise;
    object->y = LowBits16Signed(TruncateToInt64(y));

    // At most one turn is taken off or added per step.
    angle = angle + angularStep;
    if (angle < 0.0) {
        angle = angle + TwoPi;
    } else if (angle > TwoPi) {
        angle = angle - TwoPi;
    }

    if (std::fabs(spiralStep) > SpiralEpsilon) {
        radius = radius + spiralStep;
        // A radius equal to a limit is inside; one that crossed keeps its value.
        const bool leftBand = static_cast<double>(minSpiralRadius) > radius ||
                              radius > static_cast<double>(maxSpiralRadius);
        if (leftBand) {
            ApplyCompletionAction(object);
        }
    }

    // Reported as moving even on the step that applied CompletionStop. The table is read only
    // now: held across the step, it would cost a register that the step needs.
    HostRoutines* routines = object->routines;
    routines->ReportMotion(object, 1);
    routines->CompleteStep(object);
    return 1;
}

void CircularRunMvt::ApplyCompletionAction(HostObject* object) {
    switch (onCompletion) {
    case CompletionStop:
        stopped = 1;
        break;
    case CompletionReset:
        Reset(object);
        break;
    case CompletionReverseSpiral:
        spiralStep = spiralStep * -1.0;
        break;
    case CompletionReverseMovement:
        angularStep = angularStep * -1.0;
        spiralStep = spiralStep * -1.0;
        break;
    default:
        // Any other action leaves the spiral running past the limit.
        break;
    }
}

} // namespace orvant
