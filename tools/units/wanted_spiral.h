#pragma once

// "I want the radius from A to B in T seconds": the spiral to set for a wanted change of radius
// at a frame rate. The movement starts at radius A in the band between A and B, so that the
// completion action applies once the radius passes B; the spiral velocity is rarely whole, so
// the answer names the value that would be exact and the nearest whole values either side of it,
// with the times they really give.

#include <cstdint>
#include <string>

namespace units {

struct WantedSpiral {
    bool possible = false;    // false for two equal radii, a time or frame rate that is not
                              // a number above 0, or a spiral too fast for a 32-bit value
    std::int32_t radius = 0;  // the start radius, A
    std::int32_t minimum = 0; // the band: the smaller and the larger of A and B
    std::int32_t maximum = 0;
    double exactValue = 0;    // the spiral velocity that takes the wanted time, signed
    bool whole = false;       // exactValue is a whole number: slower and faster equal it
    std::int32_t slower = 0;  // the nearest whole value at or below exactValue in size; 0
                              // when the wanted spiral is slower than a value of 1 gives
    std::int32_t faster = 0;  // the nearest whole value at or above exactValue in size
    double slowerSeconds = 0; // the time from A to B that slower gives (0 when it is 0)
    double fasterSeconds = 0; // the time from A to B that faster gives
};

// Seconds that a spiral velocity other than 0 takes to change the radius by `pixels`.
double SpiralSeconds(std::int32_t spiralVelocity, double pixels, double framesPerSecond);

// A and B are whole pixels, 0 or more.
WantedSpiral WantSpiral(std::int32_t fromRadius, std::int32_t toRadius, double seconds,
                        double framesPerSecond);

// One whole value and the time it really gives: "42, from 50 to 150 in 1.98 seconds".
std::string SpiralChoiceText(const WantedSpiral& wanted, std::int32_t spiralVelocity,
                             double seconds);

// "The radius from 50 to 150 in 2 seconds at 60 frames per second: start at radius 50 in the
// band 50 to 150, and the spiral velocity needs 41.6667, ..." with the two whole values either
// side and their times, or "type 100" when a whole value is exact.
std::string WantedSpiralText(const WantedSpiral& wanted, std::int32_t fromRadius,
                             std::int32_t toRadius, double seconds, double framesPerSecond);

} // namespace units
