// The scenario's frame rate read from what an author typed.
#include "scenario/frame_rate.h"

#include "scenario/number_text.h"

namespace scenario {

Parsed<std::uint32_t> ParseFramesPerSecond(const std::string& text) {
    const Parsed<std::int64_t> frames = ParseWhole(text, 1, units::MaxFramesPerSecond);
    return frames.Ok() ? Taken(static_cast<std::uint32_t>(frames.value))
                       : Refused<std::uint32_t>(frames.problem);
}

} // namespace scenario
