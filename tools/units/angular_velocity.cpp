// What an angular velocity means per step, per turn and in seconds, and which way it turns.
#include "units/angular_velocity.h"

#include "units/decimal.h"
#include "units/frames.h"
#include "units/velocity_scale.h"

#include <cmath>

namespace units {
namespace {

// A count of steps this close to a whole number is that number: what is left is rounding.
constexpr double WholeStepsTolerance = 1e-9;

// The steps of one turn in whole steps, as an author counts them: "one turn in 120 steps,", "one
// turn in about 1385 steps,", or for more than a turn a step "2 turns per step, one turn in";
// the seconds follow.
std::string TurnSteps(double stepsPerTurn) {
    if (stepsPerTurn < 1) {
        return Amount(Decimal(1 / stepsPerTurn), "turn", "turns") + " per step, one turn in";
    }
    const double whole = std::nearbyint(stepsPerTurn);
    const bool exact = std::fabs(stepsPerTurn - whole) <= WholeStepsTolerance * stepsPerTurn;
    return std::string("one turn in ") + (exact ? "" : "about ") +
           Amount(Decimal(whole, 0), "step", "steps") + ",";
}

} // namespace

double DegreesPerStep(std::int32_t angularVelocity) {
    return static_cast<double>(angularVelocity) / VelocityScale;
}

double StepsPerTurn(std::int32_t angularVelocity) {
    return DegreesPerTurn / std::fabs(DegreesPerStep(angularVelocity));
}

const char* TurnDirection(std::int32_t angularVelocity) {
    return angularVelocity > 0 ? "anticlockwise" : "clockwise";
}

double ApparentDegrees(double degreesPerStep) {
    double apparent = std::fmod(degreesPerStep, DegreesPerTurn);
    if (apparent > DegreesPerTurn / 2) {
        apparent -= DegreesPerTurn;
    } else if (apparent < -DegreesPerTurn / 2) {
        apparent += DegreesPerTurn;
    }
    return apparent;
}

std::string ApparentMotion(double degreesPerStep) {
    const double apparent = ApparentDegrees(degreesPerStep);
    if (std::fabs(apparent) < 0.5) {
        return "seems to stand still, each step about a whole number of turns";
    }
    return "seems to turn " + Amount(Decimal(std::fabs(apparent)), "degree", "degrees") +
           " per step " +
           ((apparent > 0) == (degreesPerStep > 0) ? "the same way" : "the other way round");
}

std::string AngularMeaning(std::int32_t angularVelocity, double framesPerSecond) {
    if (angularVelocity == 0) {
        return "0 does not turn: the object stays at its start angle";
    }
    const double degrees = DegreesPerStep(angularVelocity);
    const double steps = StepsPerTurn(angularVelocity);
    std::string text = std::to_string(angularVelocity) + " turns " +
                       Amount(Decimal(std::fabs(degrees)), "degree", "degrees") + " per step, " +
                       TurnSteps(steps) + " " + Seconds(StepsToSeconds(steps, framesPerSecond)) +
                       " at " + FramesPerSecondText(framesPerSecond) + ", " +
                       TurnDirection(angularVelocity) + " on screen";
    if (std::fabs(degrees) > DegreesPerTurn / 2) {
        text += "; more than half a turn per step, so it " + ApparentMotion(degrees);
    }
    return text;
}

} // namespace units
