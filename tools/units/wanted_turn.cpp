// The angular velocity to set for a wanted turn time or turns per second.
#include "units/wanted_turn.h"

#include "units/decimal.h"
#include "units/frames.h"
#include "units/velocity_scale.h"
#include "units/wanted_value.h"

#include <cmath>
#include <cstdint>

namespace units {
namespace {

using wanted::LargestValue;
using wanted::Positive;
using wanted::WholeTolerance;

// The size comes without a sign and already whole from WantTurnSeconds, so the cast drops no
// fraction.
std::int32_t Signed(double size, Direction direction) {
    const auto value = static_cast<std::int32_t>(size);
    return direction == Direction::Clockwise ? -value : value;
}

const char* DirectionName(Direction direction) {
    return direction == Direction::Clockwise ? "clockwise" : "anticlockwise";
}

} // namespace

std::string WholeChoiceText(std::int32_t angularVelocity, double secondsPerTurn) {
    return std::to_string(angularVelocity) + ", one turn in " + Seconds(secondsPerTurn);
}

double TurnSeconds(std::int32_t angularVelocity, double framesPerSecond) {
    // At 43 a turn takes 18000 / 43, about 418.6 steps, or 6.98 seconds at 60 frames per second;
    // the direction makes no difference.
    return StepsPerTurnAtOne / std::fabs(static_cast<double>(angularVelocity)) / framesPerSecond;
}

WantedTurn WantTurnSeconds(double secondsPerTurn, Direction direction, double framesPerSecond) {
    WantedTurn wanted;
    if (!Positive(secondsPerTurn) || !Positive(framesPerSecond)) {
        return wanted;
    }
    // The wanted steps per turn divide the steps at a velocity of 1: 2 seconds at 60 frames per
    // second are 120 steps, so 18000 / 120 gives 150.
    const double size = StepsPerTurnAtOne / (secondsPerTurn * framesPerSecond);
    // A very short turn time can make the size infinite or too large; it has to be refused before
    // Signed converts it to 32 bits.
    if (!std::isfinite(size) || size > LargestValue) {
        return wanted;
    }
    wanted.possible = true;
    wanted.exactValue = direction == Direction::Clockwise ? -size : size;
    const double nearest = std::round(size);
    // Relative tolerance absorbs the rounding of the division, so a wanted 150 is not offered as
    // two values. Requiring at least 1 keeps 0, which does not turn, from passing as exact.
    wanted.whole = nearest >= 1 && std::fabs(size - nearest) <= WholeTolerance * size;
    // A turn in 7 seconds at 60 frames per second needs about 42.857, giving 42 and 43, or -42 and
    // -43 clockwise.
    const double below = wanted.whole ? nearest : std::floor(size);
    const double above = wanted.whole ? nearest : std::ceil(size);
    wanted.slower = Signed(below, direction);
    wanted.faster = Signed(above, direction);
    // With slower at 0 there is no turn to time, and TurnSeconds would divide by 0.
    wanted.slowerSeconds = wanted.slower != 0 ? TurnSeconds(wanted.slower, framesPerSecond) : 0;
    wanted.fasterSeconds = TurnSeconds(wanted.faster, framesPerSecond);
    return wanted;
}

WantedTurn WantTurnsPerSecond(double turnsPerSecond, Direction direction, double framesPerSecond) {
    // Tested before the reciprocal, which would be infinite for 0. Half a turn per second becomes
    // 2 seconds per turn; the frame rate is checked by WantTurnSeconds.
    if (!Positive(turnsPerSecond)) {
        return WantedTurn{};
    }
    return WantTurnSeconds(1 / turnsPerSecond, direction, framesPerSecond);
}

std::string WantedTurnText(const WantedTurn& wanted, double secondsPerTurn, Direction direction,
                           double framesPerSecond) {
    if (!wanted.possible) {
        return "a turn time and a frame rate above 0 are needed, and a turn no faster than a "
               "32-bit value can give";
    }
    std::string text = std::string("One ") + DirectionName(direction) + " turn in " +
                       Seconds(secondsPerTurn) + " at " + FramesPerSecondText(framesPerSecond);
    if (wanted.whole) {
        return text + ": type " + std::to_string(wanted.faster);
    }
    text += " needs " + Decimal(wanted.exactValue) + ", and the sheet takes whole values only: ";
    // A turn in 400 seconds at 60 frames per second needs 0.75, so the only choice is 1, which
    // turns once in 300 seconds.
    if (wanted.slower == 0) {
        return text + "the slowest turn is " + WholeChoiceText(wanted.faster, wanted.fasterSeconds);
    }
    // For 7 seconds this offers 43 at 6.98 seconds, then 42 at 7.14 seconds.
    return text + "type " + WholeChoiceText(wanted.faster, wanted.fasterSeconds) + ", or " +
           WholeChoiceText(wanted.slower, wanted.slowerSeconds);
}

} // namespace units
