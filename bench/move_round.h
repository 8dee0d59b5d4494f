#pragma once

// The native benchmark's round of Move, through the RunMvtBase interface.
// One round of the host's frames: every movement stepped once per pass.

#include "bench/step_population.h"

#include <cstdint>

namespace orvant::bench {

// Returns the sum of Move's results.
std::uint64_t MoveRound(StepPopulation& population, std::uint32_t passes);

} // namespace orvant::bench
