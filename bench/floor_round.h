#pragma once

// The native benchmark's floor of a step, on the movements' own fields.
// The same frames over the same movements and objects, doing only what no step can avoid.

#include "bench/step_population.h"

#include <cstdint>

namespace orvant::bench {

// The cosine and sine of the movement's angle from the C runtime, x and y from its centre and
// radius stored into the host's object with a 32-bit truncation, the angle turned on within
// one turn, and the host's two routines.
void FloorRound(StepPopulation& population, std::uint32_t passes);

} // namespace orvant::bench
