// The native benchmark's floor of a step, on the movements' own fields.
#include "bench/floor_round.h"

#include "runtime/motion_constants.h"

#include <cmath>

namespace orvant::bench {

void FloorRound(StepPopulation& population, std::uint32_t passes) {
    const std::size_t count = population.Size();
    RunMvtBase* const* movements = population.movements.data();
    HostObject* objects = population.objects.data();
    for (std::uint32_t pass = 0; pass < passes; ++pass) {
        for (std::size_t index = 0; index < count; ++index) {
            auto& movement = *static_cast<CircularRunMvt*>(movements[index]);
            HostObject* object = &objects[index];
            // The compiler may pair these into one call of the C runtime, as it does in Move.
            const double cosine = std::cos(movement.angle);
            const double sine = std::sin(movement.angle);
            const double x = cosine * movement.radius + static_cast<double>(movement.centreX);
            const double y = static_cast<double>(movement.centreY) - sine * movement.radius;
            object->x = static_cast<std::int32_t>(x);
            object->y = static_cast<std::int32_t>(y);
            // Within one turn as Move keeps it: a cosine and a sine cost more for larger angles.
            double angle = movement.angle + movement.angularStep;
            if (angle > TwoPi) {
                angle = angle - TwoPi;
            }
            movement.angle = angle;
            object->routines->ReportMotion(object, 1);
            object->routines->CompleteStep(object);
        }
    }
}

} // namespace orvant::bench
