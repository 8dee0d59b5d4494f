#include "scenario/unit_text.h"

#include <cmath>

#include "scenario/limits.h"

namespace scenario {
namespace {

using action::Unit;

double PerStep(std::int32_t velocity) {
    return static_cast<double>(velocity) / VelocityScale;
}

// A magnitude too large for a fraction, digit by digit; "0" for what is no number.
std::string WholeNumber(double value) {
    double magnitude = std::floor(std::fabs(value));
    if (!(magnitude < HUGE_VAL)) {
        return "0";
    }
    std::string digits;
    do {
        digits.insert(digits.begin(),
                      static_cast<char>('0' + static_cast<int>(std::fmod(magnitude, 10))));
        magnitude = std::floor(magnitude / 10);
    } while (magnitude >= 1);
    return (value < 0 ? "-" : "") + digits;
}

} // namespace

std::string Decimal(double value) {
    // Four decimals, a tie to the even one as printf's %.4f rounds it; no printf here, which the
    // WebAssembly build could not link without the file system.
    constexpr double Scale = 10000;
    constexpr double Exact = 9.0e15; // beyond, a double holds no fraction to show
    const double scaled = std::nearbyint(value * Scale);
    if (!(std::fabs(scaled) < Exact)) {
        return WholeNumber(value);
    }
    const auto units = static_cast<long long>(std::fabs(scaled));
    std::string fraction = std::to_string(units % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string shown = (scaled < 0 ? "-" : "") + std::to_string(units / 10000);
    return fraction.empty() ? shown : shown + "." + fraction;
}

std::string UnitName(Unit unit) {
    switch (unit) {
    case Unit::Pixels:
        return "pixels";
    case Unit::Degrees:
        return "degrees";
    case Unit::DegreesPerScale:
        return "degrees per " + std::to_string(VelocityScale) + " steps";
    case Unit::PixelsPerScale:
        return "pixels per " + std::to_string(VelocityScale) + " steps";
    case Unit::Completion:
        return "completion action";
    }
    return "";
}

std::string Quantity(Unit unit, std::int32_t value) {
    std::string text = std::to_string(value) + " " + UnitName(unit);
    if (unit == Unit::DegreesPerScale) {
        text += " (" + Decimal(PerStep(value)) + " degrees per step)";
    } else if (unit == Unit::PixelsPerScale) {
        text += " (" + Decimal(PerStep(value)) + " pixels per step)";
    }
    return text;
}

} // namespace scenario
