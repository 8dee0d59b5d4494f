// Quantities in the settings' units and what each velocity means, for the lines an author reads.
#include "scenario/unit_text.h"

#include "units/angular_velocity.h"
#include "units/decimal.h"
#include "units/spiral_velocity.h"
#include "units/velocity_scale.h"

namespace scenario {

using action::Unit;

namespace {

// The unit's name for a count of one (pixel, degree per 50 steps) or of any other (pixels).
std::string UnitWord(Unit unit, bool one) {
    // Built from the constant the velocities are scaled by, so the wording follows if that scale
    // changes.
    const std::string perScale = " per " + std::to_string(units::VelocityScale) + " steps";
    switch (unit) {
    case Unit::Pixels:
        return one ? "pixel" : "pixels";
    case Unit::Degrees:
        return one ? "degree" : "degrees";
    case Unit::DegreesPerScale:
        return (one ? "degree" : "degrees") + perScale;
    case Unit::PixelsPerScale:
        return (one ? "pixel" : "pixels") + perScale;
    case Unit::Completion:
        return one ? "completion action" : "completion actions";
    }
    // Reached only by a value that is none of the listed units; the switch has no default, which
    // lets a compiler point out a unit added later without a word.
    return "";
}

} // namespace

std::string UnitName(Unit unit) {
    return UnitWord(unit, false);
}

std::string Quantity(Unit unit, std::int32_t value) {
    // Minus one takes the singular as well: "-1 pixel", but "0 pixels".
    return std::to_string(value) + " " + UnitWord(unit, value == 1 || value == -1);
}

// The two velocities are converted to a change per step before they are worded, while an angle is
// told as it was set. Pixels and completion actions give "", so a caller has to expect an empty
// text.
std::string SetEffect(Unit unit, std::int32_t value) {
    switch (unit) {
    case Unit::DegreesPerScale:
        return "the object turns " +
               units::Amount(units::Decimal(units::DegreesPerStep(value)), "degree", "degrees") +
               " per step";
    case Unit::PixelsPerScale:
        return "the radius changes by " +
               units::Amount(units::Decimal(units::PixelsPerStep(value)), "pixel", "pixels") +
               " per step";
    case Unit::Degrees:
        return "the angle is " + Quantity(unit, value);
    case Unit::Pixels:
    case Unit::Completion:
        break;
    }
    return "";
}

std::string AngleShown(bool placed, double placedDegrees, std::int32_t angleReadBack) {
    const std::string where =
        placed ? units::Amount(units::Decimal(placedDegrees, 2), "degree", "degrees") +
                     " at this position"
               : "no position yet";
    // The two angles differ by design: the first belongs to the position on show, the second is
    // already the one for the coming step, cut to a whole number.
    return where + "; getAngle reads " + std::to_string(angleReadBack) +
           ", the next step's angle with its fraction dropped";
}

std::string AngularVelocityMeaning(std::int32_t angularVelocity, double framesPerSecond) {
    return "unit: " + UnitName(Unit::DegreesPerScale) + "; " +
           units::AngularMeaning(angularVelocity, framesPerSecond);
}

// The angular velocity is passed on too, because units::SpiralMeaning describes the spiral with
// both velocities at hand; the unit named in front is that of the spiral alone.
std::string SpiralVelocityMeaning(std::int32_t spiralVelocity, std::int32_t angularVelocity,
                                  double framesPerSecond) {
    return "unit: " + UnitName(Unit::PixelsPerScale) + "; " +
           units::SpiralMeaning(spiralVelocity, angularVelocity, framesPerSecond);
}

} // namespace scenario
