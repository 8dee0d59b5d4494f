// Comparing the get codes' read-backs, for the steps whose parameters changed.
#include "trajectory/trajectory.h"

namespace run {

bool Readback::operator==(const Readback& other) const {
    return centreX == other.centreX && centreY == other.centreY &&
           angularVelocity == other.angularVelocity && angle == other.angle &&
           radius == other.radius && spiralVelocity == other.spiralVelocity &&
           minSpiralRadius == other.minSpiralRadius && maxSpiralRadius == other.maxSpiralRadius;
}

} // namespace run
