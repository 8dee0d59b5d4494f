#pragma once

#include <cstdint>
#include <string>

// What the velocities mean on screen, as an author reads them (the units themselves are the
// scenario's: scenario/unit_text.h).
namespace render {

// The turn a step seems to make on screen, within half a turn either way:
// 320 degrees per step looks like -40.
double apparentDegrees(double degreesPerStep);

// How a step of more than half a turn looks on screen ("seems to turn 40
// degrees per step the other way round").
std::string apparentMotion(double degreesPerStep);

// What an angular velocity means per step and per turn, and its direction on screen.
std::string angularMeaning(std::int32_t angularVelocity);
// What a spiral velocity means per step and, at the angular velocity, per turn.
std::string spiralMeaning(std::int32_t spiralVelocity, std::int32_t angularVelocity);

} // namespace render
