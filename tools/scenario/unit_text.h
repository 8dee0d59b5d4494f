#pragma once

#include <cstdint>
#include <string>

#include "scenario/action_code.h"

// Numbers in the settings' units, as an author reads them; the digits, the scale and what a
// velocity means per step are the author's units' (units/).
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

} // namespace scenario
