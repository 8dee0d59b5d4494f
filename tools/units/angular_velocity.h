#pragma once

// What an angular velocity of the sheet (whole degrees per VelocityScale steps, positive
// anticlockwise on screen) means to an author: per step, per turn, in seconds at a frame rate.

#include <cstdint>
#include <string>

namespace units {

double DegreesPerStep(std::int32_t angularVelocity);

// Steps of one turn; only for a value other than 0.
double StepsPerTurn(std::int32_t angularVelocity);

// "anticlockwise" for a positive value, "clockwise" for a negative one.
const char* TurnDirection(std::int32_t angularVelocity);

// The turn a step seems to make on screen, within half a turn either way: 320 degrees per step
// looks like -40.
double ApparentDegrees(double degreesPerStep);

// How a step of more than half a turn looks on screen ("seems to turn 40 degrees per step the
// other way round").
std::string ApparentMotion(double degreesPerStep);

// "-150 turns 3 degrees per step, one turn in 120 steps, 2 seconds at 60 frames per second,
// clockwise on screen", with how it looks when a step is more than half a turn.
std::string AngularMeaning(std::int32_t angularVelocity, double framesPerSecond);

} // namespace units
