#pragma once

#include <cstdint>
#include <string>

#include "contract/action_codes.h"

// Numbers in the settings' units, as an author reads them.
namespace render {

// "pixels", "degrees per 50 steps", ...
std::string unitName(contract::action::Unit unit);

// "120 pixels"; a velocity also per step: "180 degrees per 50 steps (3.6 degrees per step)".
std::string quantity(contract::action::Unit unit, std::int32_t value);

// A decimal without trailing zeros: 3.6, 2, 0.02, -7.2.
std::string decimal(double value);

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
