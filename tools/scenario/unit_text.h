#pragma once

// Numbers in the settings' units, as an author reads them; the digits, the scale and what a
// velocity means per step are the author's units' (units/).

#include "scenario/action_code.h"

#include <cstdint>
#include <string>

namespace scenario {

// "pixels", "degrees per 50 steps", ...
std::string UnitName(action::Unit unit);

// "120 pixels", "12 degrees per 50 steps": the number as a code takes or returns it. A velocity
// read back is not turned into a step: the read-back may have dropped a fraction of it.
std::string Quantity(action::Unit unit, std::int32_t value);

// What a value just set in this unit does each step, as the movement runs it: "the object turns
// 0.26 degrees per step", "the radius changes by 0.58 pixels per step", "the angle is 29
// degrees"; "" for the other units.
std::string SetEffect(action::Unit unit, std::int32_t value);

// The angle of the position an object is shown at, beside what getAngle reads now, which is the
// angle its next step places it at: "180 degrees at this position; getAngle reads 183, the next
// step's angle with its fraction dropped". `placed` is false before the first moving step.
std::string AngleShown(bool placed, double placedDegrees, std::int32_t angleReadBack);

// A velocity of the sheet as an author reads it, below its row in mvxhost info and beside its
// field on the preview page: "unit: degrees per 50 steps; -150 turns 3 degrees per step, one
// turn in 120 steps, 2 seconds at 60 frames per second, clockwise on screen".
std::string AngularVelocityMeaning(std::int32_t angularVelocity, double framesPerSecond);
// "unit: pixels per 50 steps; 100 grows the radius by 2 pixels per step, ...".
std::string SpiralVelocityMeaning(std::int32_t spiralVelocity, std::int32_t angularVelocity,
                                  double framesPerSecond);

} // namespace scenario
