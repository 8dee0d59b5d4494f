#include "render/units.h"

#include <cmath>
#include <cstdio>

#include "scenario/limits.h"
#include "scenario/unit_text.h"

namespace render {
namespace {

using scenario::Decimal;
using scenario::VelocityScale;

constexpr double DegreesPerTurn = 360;

double perStep(std::int32_t velocity) {
    return static_cast<double>(velocity) / VelocityScale;
}

} // namespace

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
    return "seems to turn " + Decimal(std::fabs(apparent)) + " degrees per step " +
           ((apparent > 0) == (degreesPerStep > 0) ? "the same way" : "the other way round");
}

std::string angularMeaning(std::int32_t angularVelocity) {
    if (angularVelocity == 0) {
        return "0 does not turn: the object stays at its start angle";
    }
    const double degrees = perStep(angularVelocity);
    std::string text = std::to_string(angularVelocity) + " turns " + Decimal(std::fabs(degrees)) +
                       " degrees per step, one turn in " +
                       Decimal(DegreesPerTurn / std::fabs(degrees)) + " steps, " +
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
                       Decimal(std::fabs(pixels)) + " pixels per step";
    if (angularVelocity != 0) {
        const double stepsPerTurn = DegreesPerTurn / std::fabs(perStep(angularVelocity));
        text += ", " + Decimal(std::fabs(pixels) * stepsPerTurn) + " pixels per turn";
    }
    return text;
}

} // namespace render
