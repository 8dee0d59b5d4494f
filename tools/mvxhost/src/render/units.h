#pragma once

#include <cstdint>
#include <string>

#include "contract/action_codes.h"

// Numbers in the settings' units, as an author reads them. What a velocity means per step, per
// turn and per second is the shared author's-units texts' (units/, beside this tool).
namespace render {

// "pixels", "degrees per 50 steps", ...
std::string unitName(contract::action::Unit unit);

// "120 pixels", "12 degrees per 50 steps": the number as a code takes or returns it.
std::string quantity(contract::action::Unit unit, std::int32_t value);

// What a value set in this unit does each step: "the object turns 0.26 degrees per step", "the
// radius changes by 0.58 pixels per step", "the angle is 29 degrees"; empty for other units.
std::string setEffect(contract::action::Unit unit, std::int32_t value);

} // namespace render
