#include "scenario/unit_text.h"

#include "units/angular_velocity.h"
#include "units/decimal.h"
#include "units/spiral_velocity.h"
#include "units/velocity_scale.h"

namespace scenario {

using action::Unit;

std::string UnitName(Unit unit) {
    switch (unit) {
    case Unit::Pixels:
        return "pixels";
    case Unit::Degrees:
        return "degrees";
    case Unit::DegreesPerScale:
        return "degrees per " + std::to_string(units::VelocityScale) + " steps";
    case Unit::PixelsPerScale:
        return "pixels per " + std::to_string(units::VelocityScale) + " steps";
    case Unit::Completion:
        return "completion action";
    }
    return "";
}

std::string Quantity(Unit unit, std::int32_t value) {
    return std::to_string(value) + " " + UnitName(unit);
}

std::string SetEffect(Unit unit, std::int32_t value) {
    switch (unit) {
    case Unit::DegreesPerScale:
        return "the object turns " + units::Decimal(units::DegreesPerStep(value)) +
               " degrees per step";
    case Unit::PixelsPerScale:
        return "the radius changes by " + units::Decimal(units::PixelsPerStep(value)) +
               " pixels per step";
    case Unit::Degrees:
        return "the angle is " + std::to_string(value) + " degrees";
    case Unit::Pixels:
    case Unit::Completion:
        break;
    }
    return "";
}

} // namespace scenario
