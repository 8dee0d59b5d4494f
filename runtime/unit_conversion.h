#pragma once

// How a definition's units (whole degrees, whole units per VelocityScale steps) become the
// runtime's (radians, amounts per step) and back. Every operation is its own statement: the
// order of rounding is part of what the host observes.

#include "runtime/motion_constants.h"

#include <cstdint>

namespace orvant {

// Degrees per VelocityScale steps to radians per step: the division first.
inline double AngularStepFromVelocity(std::int32_t degreesPerScale) {
    double step = static_cast<double>(degreesPerScale);
    step = step / VelocityScale;
    step = step * DegToRad;
    return step;
}

// Pixels per VelocityScale steps to pixels per step.
inline double SpiralStepFromVelocity(std::int32_t pixelsPerScale) {
    double step = static_cast<double>(pixelsPerScale);
    step = step / VelocityScale;
    return step;
}

// Whole degrees to radians, not reduced into one turn.
inline double AngleFromDegrees(double degrees) {
    return degrees * DegToRad;
}

// Radians per step to degrees per VelocityScale steps, before truncation: the scale first.
inline double VelocityFromAngularStep(double radiansPerStep) {
    double velocity = radiansPerStep * VelocityScale;
    velocity = velocity * RadToDeg;
    return velocity;
}

// Pixels per step to pixels per VelocityScale steps, before truncation.
inline double VelocityFromSpiralStep(double pixelsPerStep) {
    return pixelsPerStep * VelocityScale;
}

// Radians to degrees, before truncation.
inline double DegreesFromAngle(double radians) {
    return radians * RadToDeg;
}

} // namespace orvant
