// Steps as frames of the game, and frame rates and times in words.
#include "units/frames.h"

#include "units/decimal.h"

namespace units {

const char* StepsAreFrames() {
    return "the host steps each object once per frame: one step is one frame of the game";
}

std::string FramesPerSecondText(double framesPerSecond) {
    return Amount(Decimal(framesPerSecond), "frame", "frames") + " per second";
}

double StepsToSeconds(double steps, double framesPerSecond) {
    return steps / framesPerSecond;
}

} // namespace units
