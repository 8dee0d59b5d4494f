// Comparing the get codes' read-backs, for the steps whose parameters changed.
#include "picture/trajectory.h"

namespace picture {

bool Readback::operator==(const Readback& other) const {
    return centreX == other.centreX && centreY == other.centreY && angle == other.angle &&
           radius == other.radius && angularVelocity == other.angularVelocity &&
           spiralVelocity == other.spiralVelocity && minSpiralRadius == other.minSpiralRadius &&
           maxSpiralRadius == other.maxSpiralRadius;
}

} // namespace picture
