// The native benchmark's population: the native build's movements and the host's objects.
#include "bench/step_population.h"

#include "runtime/action_codes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace orvant::bench {

namespace {

// The host's side of a step, as cheap as a call can be; reached through the table, so never
// inlined.
std::int32_t IgnoreMotion(HostObject* /*object*/, std::int32_t /*moving*/) {
    return 0;
}

std::int32_t IgnoreStep(HostObject* /*object*/) {
    return 0;
}

} // namespace

StepPopulation::StepPopulation(std::size_t count) : objects(count) {
    routines.ReportMotion = &IgnoreMotion;
    routines.CompleteStep = &IgnoreStep;
    movements.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        HostObject& object = objects[index];
        object.routines = &routines;
        RunMvtBase* movement = definition.CreateRunMvt();
        if (movement == nullptr) {
            std::fputs("out of memory\n", stderr);
            std::exit(1);
        }
        movement->Initialize(&definition, &object);
        // Spread the objects around their circle.
        movement->Action(&object, ActSetAngle, static_cast<std::int32_t>(index % 360));
        movements.push_back(movement);
    }
}

StepPopulation::~StepPopulation() {
    for (RunMvtBase* movement : movements) {
        movement->Delete();
    }
}

} // namespace orvant::bench
