#include "scenario/unit_text.h"

#include <cstdio>

#include "scenario/limits.h"

namespace scenario {
namespace {

using action::Unit;

double PerStep(std::int32_t velocity) {
    return static_cast<double>(velocity) / VelocityScale;
}

} // namespace

std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string shown = text;
    while (!shown.empty() && shown.back() == '0') {
        shown.pop_back();
    }
    if (!shown.empty() && shown.back() == '.') {
        shown.pop_back();
    }
    return shown == "-0" ? "0" : shown;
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
