// What the host may do to a running movement between two steps. None of these writes the
// object's position: it shows at the next Move.
#include "host_interface/host_object.h"
#include "runtime/circular_run_mvt.h"
#include "runtime/integer_conversion.h"
#include "runtime/unit_conversion.h"

#include <cmath>

namespace orvant {

void CircularRunMvt::SetPosition(HostObject* /*object*/, std::int32_t x, std::int32_t y) {
    MoveCentreXTo(x);
    MoveCentreYTo(y);
}

void CircularRunMvt::SetXPosition(HostObject* /*object*/, std::int32_t x) {
    MoveCentreXTo(x);
}

void CircularRunMvt::SetYPosition(HostObject* /*object*/, std::int32_t y) {
    MoveCentreYTo(y);
}

// Shifts the centre by the distance from where Move would place the object now to x. This
// truncation and Move's do not cancel: the object lands on x or one pixel nearer zero.
void CircularRunMvt::MoveCentreXTo(std::int32_t x) {
    const double centre = static_cast<double>(centreX);
    const double requested = static_cast<double>(x);
    const double offset = std::cos(angle) * radius;
    const double current = offset + centre;
    const double shift = requested - current;
    const double moved = shift + centre;
    centreX = LowBits32(TruncateToInt64(moved));
}

void CircularRunMvt::MoveCentreYTo(std::int32_t y) {
    const double centre = static_cast<double>(centreY);
    const double requested = static_cast<double>(y);
    const double rise = std::sin(angle) * radius;
    const double current = centre - rise;
    const double shift = requested - current;
    const double moved = shift + centre;
    centreY = LowBits32(TruncateToInt64(moved));
}

void CircularRunMvt::Stop(HostObject* /*object*/, HostWord /*hostWord*/) {
    stopped = 1;
}

void CircularRunMvt::Start(HostObject* /*object*/) {
    stopped = 0;
}

void CircularRunMvt::Reverse(HostObject* /*object*/) {
    angularStep = angularStep * -1.0;
}

// The sign of the speed alone sets the direction; an earlier Reverse is not remembered.
void CircularRunMvt::SetSpeed(HostObject* object, std::int32_t speed) {
    angularStep = AngularStepFromVelocity(speed);
    object->speed = speed;
}

std::int32_t CircularRunMvt::GetSpeed(HostObject* object) {
    return object->speed;
}

} // namespace orvant
