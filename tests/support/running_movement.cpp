// A runtime movement made and initialised as the host does it, and snapshots of its record.
#include "tests/support/running_movement.h"

#include <cstdio>
#include <cstdlib>

namespace orvant::test {

// The definition is kept as a pointer, so later changes inside it do not show as a difference
// between snapshots.
RecordSnapshot::RecordSnapshot(const CircularRunMvt& movement)
    : definition(movement.definition), stopped(movement.stopped),
      onCompletion(movement.onCompletion), centreX(movement.centreX), centreY(movement.centreY),
      minSpiralRadius(movement.minSpiralRadius), maxSpiralRadius(movement.maxSpiralRadius),
      angularStep(movement.angularStep), spiralStep(movement.spiralStep), radius(movement.radius),
      angle(movement.angle) {}

// The doubles are compared exactly, without tolerance: a field that drifted by one rounding step
// counts as changed, and a NaN is unequal even to itself.
bool operator==(const RecordSnapshot& left, const RecordSnapshot& right) {
    return left.definition == right.definition && left.stopped == right.stopped &&
           left.onCompletion == right.onCompletion && left.centreX == right.centreX &&
           left.centreY == right.centreY && left.minSpiralRadius == right.minSpiralRadius &&
           left.maxSpiralRadius == right.maxSpiralRadius && left.angularStep == right.angularStep &&
           left.spiralStep == right.spiralStep && left.radius == right.radius &&
           left.angle == right.angle;
}

std::ostream& operator<<(std::ostream& out, const RecordSnapshot& record) {
    // The byte is widened to int because a stream would print it as a character. The definition
    // pointer is not printed, so snapshots differing only there look alike.
    return out << "{stopped " << int{record.stopped} << ", onCompletion " << record.onCompletion
               << ", centre (" << record.centreX << ", " << record.centreY << "), band "
               << record.minSpiralRadius << " to " << record.maxSpiralRadius << ", angularStep "
               << record.angularStep << ", spiralStep " << record.spiralStep << ", radius "
               << record.radius << ", angle " << record.angle << "}";
}

// `definition` is declared before `movement`, so it is already constructed when CreateRunMvt is
// called on it.
RunningMovement::RunningMovement()
    : movement(static_cast<CircularRunMvt*>(definition.CreateRunMvt())) {
    if (movement == nullptr) {
        std::fprintf(stderr, "CreateRunMvt gave null\n");
        std::abort();
    }
}

RunningMovement::~RunningMovement() {
    // The movement is given back through its own Delete, not a delete expression. This runs before
    // the members are destroyed, so the definition and host still exist.
    movement->Delete();
}

void RunningMovement::Initialize() {
    movement->Initialize(&definition, &host.object);
}

std::int32_t RunningMovement::Step() {
    return movement->Move(&host.object);
}

Point RunningMovement::StepTimes(int count) {
    // A count of 0 or less makes no Move and gives the current position.
    for (int step = 0; step < count; ++step) {
        Step();
    }
    return Position();
}

std::int32_t RunningMovement::Action(std::int32_t code, std::int32_t parameter) {
    return movement->Action(&host.object, code, parameter);
}

} // namespace orvant::test
