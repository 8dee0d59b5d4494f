#pragma once

// Steps and frames, the two clocks an author works with: the module counts steps, the author
// thinks in seconds of the game, and the host joins them by stepping each object once a frame.

#include <cstdint>
#include <string>

namespace units {

// The frame rate the texts assume unless the author names another.
constexpr double DefaultFramesPerSecond = 60;
// The frame rates an author may name: 1 to this, in whole frames per second.
constexpr std::uint32_t MaxFramesPerSecond = 1000;

// The one sentence that says how steps become time.
const char* StepsAreFrames();

// "60 frames per second".
std::string FramesPerSecondText(double framesPerSecond);

// The time that `steps` steps take at the frame rate, in seconds.
double StepsToSeconds(double steps, double framesPerSecond);

} // namespace units
