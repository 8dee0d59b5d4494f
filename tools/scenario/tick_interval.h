#pragma once
// The time between the picture's tick marks on a trail, as `mvxhost run --ticks` and the page's
// export take it: a time of the game ("1s", "0.5s") or a number of steps, read at the scenario's
// frame rate, as a run's length is.

#include "scenario/parsed.h"

#include <cstdint>
#include <string>

namespace scenario {

// The steps between two ticks, 1 or more; a time between two steps is refused with the nearest
// that name one.
Parsed<std::uint32_t> ParseTickInterval(const std::string& text, std::uint32_t framesPerSecond);

} // namespace scenario
