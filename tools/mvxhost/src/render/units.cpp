#include "render/units.h"

#include <cmath>
#include <cstdio>

#include "render/format.h"

namespace render {
namespace {

using contract::action::Unit;
using contract::action::VelocityScale;

constexpr double DegreesPerTurn = 360;

double perStep(std::int32_t velocity) {
    return static_cast<double>(velocity) / VelocityScale;
}

} // namespace

std::string decimal(double value) {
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
    return "";
}

std::string quantity(Unit unit, std::int32_t value) {
    std::string text = std::to_string(value) + " " + unitName(unit);
    if (unit == Unit::DegreesPerScale) {
        text += " (" + decimal(perStep(value)) + " degrees per step)";
    } else if (unit == Unit::PixelsPerScale) {
        text += " (" + decimal(perStep(value)) + " pixels per step)";
    }
    return text;
}

double apparentDegrees(double degreesPerStep) {
    double apparent = std::fmod(degreesPerStep, DegreesPerTurn);
    if (apparent > DegreesPerTurn / 2) {
        apparent -= DegreesPerTurn;
    } else if (apparent < -DegreesPerTurn / 2) {
        apparent += DegreesPerTurn;
    }
    return apparent;
}

std::string apparentMotion(double degreesPerStep) {
    const double apparent = apparentDegrees(degreesPerStep);
    if (std::fabs(apparent) < 0.5) {
        return "seems to stand still, each step about a whole number of turns";
    }
    return "seems to turn " + decimal(std::fabs(apparent)) + " degrees per step " +
           ((apparent > 0) == (degreesPerStep > 0) ? "the same way" : "the other way round");
}

std::string angularMeaning(std::int32_t angularVelocity) {
    if (angularVelocity == 0) {
        return "0 does not turn: the object stays at its start angle";
    }
    const double degrees = perStep(angularVelocity);
    std::string text = std::to_string(angularVelocity) + " turns " + decimal(std::fabs(degrees)) +
                       " degrees per step, one turn in " +
                       decimal(DegreesPerTurn / std::fabs(degrees)) + " steps, " +
                       (angularVelocity > 0 ? "anticlockwise" : "clockwise") + " on screen";
    if (std::fabs(degrees) > DegreesPerTurn / 2) {
        text += "; more than half a turn per step, so it " + apparentMotion(degrees);
    }
    return text;
}

std::string spiralMeaning(std::int32_t spiralVelocity, std::int32_t angularVelocity) {
    if (spiralVelocity == 0) {
        return "0: no spiral, the radius stays";
    }
    const double pixels = perStep(spiralVelocity);
    std::string text = std::to_string(spiralVelocity) + " " +
                       (spiralVelocity > 0 ? "grows" : "shrinks") + " the radius by " +
                       decimal(std::fabs(pixels)) + " pixels per step";
    if (angularVelocity != 0) {
        const double stepsPerTurn = DegreesPerTurn / std::fabs(perStep(angularVelocity));
        text += ", " + decimal(std::fabs(pixels) * stepsPerTurn) + " pixels per turn";
    }
    return text;
}

} // namespace render
