#pragma once

// What the page compares of a runtime movement's record from one step to the next: the record's
// fields, copied, so that the web host can tell a step's event by the scenario's rule.

#include "scenario/step_event.h"

#include <cstdint>

namespace orvant {
class CircularRunMvt;
}

namespace web {

struct RuntimeState {
    bool stopped = true;
    std::int32_t onCompletion = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t minSpiralRadius = 0;
    std::int32_t maxSpiralRadius = 0;
    double angularStep = 0.0; // radians per step
    double spiralStep = 0.0;  // pixels per step
    double radius = 0.0;
    double angle = 0.0; // radians
};

RuntimeState StateOf(const orvant::CircularRunMvt& movement);

// One Move seen from the records before and after it, beside the record Initialize left.
scenario::StepObservation Observe(const RuntimeState& before, const RuntimeState& after, bool moved,
                                  const RuntimeState& initial);

} // namespace web
