#pragma once

// The game's frame rate that a scenario's times are said at: whole frames per second, 1 to
// units::MaxFramesPerSecond, as --fps and a link's fps= take it. It changes no step of the run.

#include "scenario/parsed.h"
#include "units/frames.h"

#include <cstdint>
#include <string>

namespace scenario {

inline constexpr std::uint32_t DefaultFramesPerSecond =
    static_cast<std::uint32_t>(units::DefaultFramesPerSecond);

Parsed<std::uint32_t> ParseFramesPerSecond(const std::string& text);

} // namespace scenario
