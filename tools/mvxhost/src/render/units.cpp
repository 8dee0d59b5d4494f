/*
 * Puts a unit and a number into words for an author. unitName gives the unit's words, quantity
 * sets a number before them, and setEffect tells what a value does in a step, with the per-step
 * arithmetic left to the units helpers. Nothing is stored between calls. A compile-time check
 * holds the contract's velocity scale equal to the one those helpers use, since the unit names
 * print the first and the effects rest on the second.
 */
#include "render/units.h"

#include "render/format.h"
#include "units/angular_velocity.h"
#include "units/decimal.h"
#include "units/spiral_velocity.h"
#include "units/velocity_scale.h"

namespace render {
namespace {

using contract::action::Unit;
using contract::action::VelocityScale;

// The tool's reading of the contract and the author's texts count velocities alike.
static_assert(VelocityScale == units::VelocityScale);

} // namespace

std::string unitName(Unit unit) {
    switch (unit) {
    case Unit::Pixels:
        return "pixels";
    case Unit::Degrees:
        return "degrees";
    case Unit::DegreesPerScale:
        return format("degrees per %d steps", static_cast<int>(VelocityScale));
    case Unit::PixelsPerScale:
        return format("pixels per %d steps", static_cast<int>(VelocityScale));
    case Unit::Completion:
        return "completion action";
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // can warn when a new unit lacks its words.
    return "";
}

std::string quantity(Unit unit, std::int32_t value) {
    return std::to_string(value) + " " + unitName(unit);
}

std::string setEffect(Unit unit, std::int32_t value) {
    switch (unit) {
    case Unit::DegreesPerScale:
        return "the object turns " + units::Decimal(units::DegreesPerStep(value)) +
               " degrees per step";
    case Unit::PixelsPerScale:
        return "the radius changes by " + units::Decimal(units::PixelsPerStep(value)) +
               " pixels per step";
    case Unit::Degrees:
        return "the angle is " + std::to_string(value) + " degrees";
    // Empty tells the caller that there is no effect per step to add.
    default:
        return "";
    }
}

} // namespace render
