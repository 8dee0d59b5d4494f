// mvxhost bench's floor of a step beside the real module.
// Built with SSE2 doubles as the module is, so that a truncation is one instruction here too.
#include "module_bench/module_floor_round.h"

#include "contract/host_object.h"

#include <cstring>

namespace orvant::mvxhost::module_bench {
namespace {

namespace hostRecord = contract::host;

constexpr double TwoPi = 6.283185307; // the module's turn

template <typename Field>
Field ReadField(const void* object, std::uint32_t offset) {
    Field value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(object) + offset, sizeof value);
    return value;
}

void WriteField(void* object, std::uint32_t offset, std::int32_t value) {
    std::memcpy(static_cast<std::uint8_t*>(object) + offset, &value, sizeof value);
}

} // namespace

void FloorRound(ModulePopulation& population, std::uint32_t passes,
                const platform::RuntimeMath& math) {
    const std::uint32_t count = population.Size();
    for (std::uint32_t pass = 0; pass < passes; ++pass) {
        for (std::uint32_t index = 0; index < count; ++index) {
            FloorState& state = population.FloorStateAt(index);
            void* object = state.object;
            const double cosine = math.cos(state.angle);
            const double sine = math.sin(state.angle);
            const double x = cosine * state.radius + static_cast<double>(state.centreX);
            const double y = static_cast<double>(state.centreY) - sine * state.radius;
            WriteField(object, hostRecord::XOffset, static_cast<std::int32_t>(x));
            WriteField(object, hostRecord::YOffset, static_cast<std::int32_t>(y));
            // Within one turn as Move keeps it: a cosine and a sine cost more for larger angles.
            double angle = state.angle + state.angularStep;
            if (angle > TwoPi) {
                angle = angle - TwoPi;
            }
            state.angle = angle;
            const auto* routines =
                ReadField<const std::uint8_t*>(object, hostRecord::RoutinesOffset);
            ReadField<hostRecord::ReportMotionFn>(routines, hostRecord::ReportMotionOffset)(object,
                                                                                            1);
            ReadField<hostRecord::CompleteStepFn>(routines, hostRecord::CompleteStepOffset)(object);
        }
    }
}

} // namespace orvant::mvxhost::module_bench
