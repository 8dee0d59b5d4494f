#pragma once
// mvxhost bench's round of Move of the real module, called by position through its table.

#include "module_bench/module_population.h"

#include <cstdint>

namespace orvant::mvxhost::module_bench {

// `passes` steps of every object, in order: Move called straight through each movement's own
// table, by position, the way the host calls it once per object and frame. Returns the sum of
// Move's results.
std::uint32_t MoveRound(ModulePopulation& population, std::uint32_t passes);

} // namespace orvant::mvxhost::module_bench
