// The running circular movement's Initialize and Reset: its motion taken from the definition.
#include "runtime/circular_run_mvt.h"

#include "definition/circular_mvt.h"
#include "host_interface/host_object.h"
#include "runtime/unit_conversion.h"

namespace orvant {

CircularRunMvt::~CircularRunMvt() = default;

void CircularRunMvt::Initialize(const MvtBase* movementDefinition, HostObject* object) {
    definition = static_cast<const CircularMvt*>(movementDefinition);
    // The whole word: MoveAtStart with any other bit set starts stopped.
    stopped = definition->flags == MoveAtStart ? 0 : 1;
    onCompletion = definition->onCompletion;
    LoadMotionSettings();
    object->speed = definition->angularVelocity;
}

void CircularRunMvt::Reset(HostObject* /*object*/) {
    LoadMotionSettings();
}

void CircularRunMvt::LoadMotionSettings() {
    centreX = definition->centreX;
    centreY = definition->centreY;
    minSpiralRadius = definition->minSpiralRadius;
    maxSpiralRadius = definition->maxSpiralRadius;
    angularStep = AngularStepFromVelocity(definition->angularVelocity);
    spiralStep = SpiralStepFromVelocity(definition->spiralVelocity);
    // Read as unsigned: a word with its top bit set is a large angle or radius, not a negative.
    angle = AngleFromDegrees(static_cast<double>(definition->startAngle));
    radius = static_cast<double>(definition->radius);
}

} // namespace orvant
