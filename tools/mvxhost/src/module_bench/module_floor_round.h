#pragma once
// mvxhost bench's floor of a step beside the real module, on a state laid out as a movement's.

#include "module_bench/module_population.h"
#include "platform/runtime_math.h"

#include <cstdint>

namespace orvant::mvxhost::module_bench {

// `passes` steps of every object, in the order of moveRound, doing only what no step can
// avoid: the C runtime's cosine and sine of the angle, x and y from the centre and radius
// stored into the host's record with the 32-bit truncation it needs, the angle turned on
// within one turn, and the host's two routines through the record's table. Its state is as big
// as a runtime movement and laid out like one, so both read the same bytes per object.
void FloorRound(ModulePopulation& population, std::uint32_t passes,
                const platform::RuntimeMath& math);

} // namespace orvant::mvxhost::module_bench
