// Reading the time between the picture's tick marks.
#include "scenario/tick_interval.h"

#include "scenario/scenario.h"

namespace scenario {

Parsed<std::uint32_t> ParseTickInterval(const std::string& text, std::uint32_t framesPerSecond) {
    Parsed<std::uint32_t> steps = ParseSteps(text, framesPerSecond);
    if (steps.Ok() && steps.value == 0) {
        return Refused<std::uint32_t>("a tick every 0 steps marks nothing: give a time such as "
                                      "1s, or 1 step or more");
    }
    return steps;
}

} // namespace scenario
