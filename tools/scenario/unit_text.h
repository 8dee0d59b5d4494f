#pragma once

#include <cstdint>
#include <string>

#include "scenario/action_code.h"

// Numbers in the settings' units, as an author reads them.
namespace scenario {

// "pixels", "degrees per 50 steps", ...
std::string UnitName(action::Unit unit);

// "120 pixels"; a velocity also per step: "180 degrees per 50 steps (3.6 degrees per step)".
std::string Quantity(action::Unit unit, std::int32_t value);

// A decimal without trailing zeros: 3.6, 2, 0.02, -7.2.
std::string Decimal(double value);

} // namespace scenario
