// Action: the host's action codes on a running movement. Setters answer 0; getters convert to
// an integer once, at their end.
#include "runtime/action_codes.h"

#include "runtime/circular_run_mvt.h"
#include "runtime/integer_conversion.h"
#include "runtime/unit_conversion.h"

namespace orvant {

namespace {

constexpr std::uint32_t LastActionOffset =
    static_cast<std::uint32_t>(ActGetMaxSpiralRadius - ActSetCentreX);

std::int32_t NotBelowZero(std::int32_t value) {
    return value < 0 ? 0 : value;
}

bool IsCompletionAction(std::int32_t value) {
    return value >= CompletionStop && value <= CompletionReverseMovement;
}

// A getter's result: truncated toward zero, low 32 bits kept.
std::int32_t WholeValue(double value) {
    return LowBits32(TruncateToInt64(value));
}

} // namespace

std::int32_t CircularRunMvt::Action(HostObject* object, std::int32_t code, std::int32_t parameter) {
    // Unsigned, so that every code below the first lands above the last too.
    const std::uint32_t offset =
        static_cast<std::uint32_t>(code) - static_cast<std::uint32_t>(ActSetCentreX);
    if (offset > LastActionOffset) {
        return 0;
    }

    switch (code) {
    case ActSetCentreX:
        centreX = parameter;
        return 0;
    case ActSetCentreY:
        centreY = parameter;
        return 0;
    case ActSetAngularVelocity:
        SetSpeed(object, parameter);
        return 0;
    case ActSetAngle:
        // Not reduced into one turn; Move wraps it by at most one turn per step.
        angle = AngleFromDegrees(static_cast<double>(parameter));
        return 0;
    case ActSetRadius:
        radius = static_cast<double>(NotBelowZero(parameter));
        return 0;
    case ActSetSpiralVelocity:
        spiralStep = SpiralStepFromVelocity(parameter);
        return 0;
    case ActSetMinSpiralRadius:
        minSpiralRadius = NotBelowZero(parameter);
        return 0;
    case ActSetMaxSpiralRadius:
        maxSpiralRadius = NotBelowZero(parameter);
        return 0;
    case ActSetOnCompletion:
        if (IsCompletionAction(parameter)) {
            onCompletion = parameter;
        }
        return 0;
    case ActGetCentreX:
        return centreX;
    case ActGetCentreY:
        return centreY;
    case ActGetAngularVelocity:
        return WholeValue(VelocityFromAngularStep(angularStep));
    case ActGetAngle:
        return WholeValue(DegreesFromAngle(angle));
    case ActGetRadius:
        return WholeValue(radius);
    case ActGetSpiralVelocity:
        return WholeValue(VelocityFromSpiralStep(spiralStep));
    case ActGetMinSpiralRadius:
        return minSpiralRadius;
    case ActGetMaxSpiralRadius:
        return maxSpiralRadius;
    default:
        return 0;
    }
}

} // namespace orvant
