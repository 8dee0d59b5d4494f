#pragma once

// "I want one turn in T seconds": the angular velocity to type for a wanted turn time (or
// turns per second) and direction at a frame rate. The sheet takes whole values only, so the
// answer is the value that would be exact and the nearest whole values either side of it, with
// the turn times they really give.

#include <cstdint>
#include <string>

namespace units {

enum class Direction { Anticlockwise, Clockwise };

struct WantedTurn {
    bool possible = false;    // false for a time or frame rate that is not a number above 0,
                              // or a turn too fast for any 32-bit value
    double exactValue = 0;    // the value that gives the wanted time, signed; rarely whole
    bool whole = false;       // exactValue is a whole number: slower and faster equal it
    std::int32_t slower = 0;  // the nearest whole value at or below exactValue in size; 0 when
                              // the wanted turn is slower than a value of 1 gives
    std::int32_t faster = 0;  // the nearest whole value at or above exactValue in size
    double slowerSeconds = 0; // the turn time slower gives (0 when slower is 0)
    double fasterSeconds = 0; // the turn time faster gives
};

// Seconds of one turn at `value`; only for a value other than 0.
double TurnSeconds(std::int32_t angularVelocity, double framesPerSecond);

WantedTurn WantTurnSeconds(double secondsPerTurn, Direction direction, double framesPerSecond);
WantedTurn WantTurnsPerSecond(double turnsPerSecond, Direction direction, double framesPerSecond);

// One whole value and the turn it really gives: "43, one turn in 6.98 seconds".
std::string WholeChoiceText(std::int32_t angularVelocity, double secondsPerTurn);

// "One clockwise turn in 2 seconds at 60 frames per second: type -150", or the two whole values
// either side with their turn times.
std::string WantedTurnText(const WantedTurn& wanted, double secondsPerTurn, Direction direction,
                           double framesPerSecond);

} // namespace units
