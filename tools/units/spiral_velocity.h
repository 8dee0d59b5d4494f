#pragma once

// What a spiral velocity of the sheet (whole pixels of radius per VelocityScale steps, positive
// outwards) means to an author: per step, per second at a frame rate, and per turn.

#include <cstdint>
#include <string>

namespace units {

double PixelsPerStep(std::int32_t spiralVelocity);

// "100 grows the radius by 2 pixels per step, 120 pixels per second at 60 frames per second,
// 200 pixels per turn"; the turn is left out at an angular velocity of 0.
std::string SpiralMeaning(std::int32_t spiralVelocity, std::int32_t angularVelocity,
                          double framesPerSecond);

} // namespace units
