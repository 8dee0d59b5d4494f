// What a spiral velocity means in pixels per step, per second and per turn.
#include "units/spiral_velocity.h"

#include "units/angular_velocity.h"
#include "units/decimal.h"
#include "units/frames.h"
#include "units/velocity_scale.h"

#include <cmath>

namespace units {
namespace {

// Amount picks the word from the rounded text, so 1.00001 reads "1 pixel".
std::string Pixels(double pixels) {
    return Amount(Decimal(pixels), "pixel", "pixels");
}

} // namespace

double PixelsPerStep(std::int32_t spiralVelocity) {
    // The cast keeps the fraction: 75 gives 1.5 pixels per step, where whole division would give
    // 1.
    return static_cast<double>(spiralVelocity) / VelocityScale;
}

std::string SpiralMeaning(std::int32_t spiralVelocity, std::int32_t angularVelocity,
                          double framesPerSecond) {
    if (spiralVelocity == 0) {
        return "0: no spiral, the radius stays";
    }
    // The sign goes here because "grows" or "shrinks" already tells the direction.
    const double pixels = std::fabs(PixelsPerStep(spiralVelocity));
    std::string text = std::to_string(spiralVelocity) + " " +
                       (spiralVelocity > 0 ? "grows" : "shrinks") + " the radius by " +
                       Pixels(pixels) + " per step, " + Pixels(pixels * framesPerSecond) +
                       " per second at " + FramesPerSecondText(framesPerSecond);
    // StepsPerTurn divides by the angular velocity, so 0 must not reach it. At 100 and 180, 2
    // pixels per step over 100 steps make 200 pixels per turn.
    if (angularVelocity != 0) {
        text += ", " + Pixels(pixels * StepsPerTurn(angularVelocity)) + " per turn";
    }
    return text;
}

} // namespace units
