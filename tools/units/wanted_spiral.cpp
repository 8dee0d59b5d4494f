// The spiral velocity to set for a wanted change of radius in a wanted time.
#include "units/wanted_spiral.h"

#include "units/decimal.h"
#include "units/frames.h"
#include "units/velocity_scale.h"
#include "units/wanted_value.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace units {
namespace {

using wanted::LargestValue;
using wanted::Positive;
using wanted::WholeTolerance;

double Distance(const WantedSpiral& wanted) {
    return static_cast<double>(wanted.maximum) - static_cast<double>(wanted.minimum);
}

std::string FromTo(std::int32_t fromRadius, std::int32_t toRadius) {
    return "from " + std::to_string(fromRadius) + " to " + std::to_string(toRadius);
}

} // namespace

double SpiralSeconds(std::int32_t spiralVelocity, double pixels, double framesPerSecond) {
    // A spiral of 42 moves 0.84 pixels per step, so 100 pixels take about 119 steps, or 1.98
    // seconds at 60 frames per second.
    const double pixelsPerStep = std::fabs(static_cast<double>(spiralVelocity)) / VelocityScale;
    return pixels / pixelsPerStep / framesPerSecond;
}

WantedSpiral WantSpiral(std::int32_t fromRadius, std::int32_t toRadius, double seconds,
                        double framesPerSecond) {
    WantedSpiral wanted;
    // Equal radii would leave no distance to cover, and the time and frame rate are divisors
    // below. A refusal here returns the defaults, with possible false.
    if (fromRadius < 0 || toRadius < 0 || fromRadius == toRadius || !Positive(seconds) ||
        !Positive(framesPerSecond)) {
        return wanted;
    }
    wanted.radius = fromRadius;
    wanted.minimum = fromRadius < toRadius ? fromRadius : toRadius;
    wanted.maximum = fromRadius < toRadius ? toRadius : fromRadius;
    const double pixels = Distance(wanted);
    // SpiralSeconds solved for the velocity, without its sign: 100 pixels in 2 seconds at 60
    // frames per second give 100 * 50 / 120, about 41.6667.
    const double size = pixels * VelocityScale / (seconds * framesPerSecond);
    // This must come before signedValue, since converting a double outside the range of
    // std::int32_t is undefined. A refusal here leaves the radius and band filled in, so callers
    // must test possible first.
    if (!std::isfinite(size) || size > LargestValue) {
        return wanted;
    }
    const bool inwards = toRadius < fromRadius;
    wanted.possible = true;
    wanted.exactValue = inwards ? -size : size;
    const double nearest = std::round(size);
    // The tolerance grows with the size, so rounding left by the division does not split an exact
    // 100 into two neighbouring choices. A nearest value of 0 never counts as exact, as it would
    // not move the radius.
    wanted.whole = nearest >= 1 && std::fabs(size - nearest) <= WholeTolerance * size;
    const double below = wanted.whole ? nearest : std::floor(size);
    const double above = wanted.whole ? nearest : std::ceil(size);
    // Floor and ceil work on the size and the sign comes last, so slower and faster keep their
    // meaning inwards too: -41.6667 gives -41 and -42, not -42 and -41.
    const auto signedValue = [&](double value) {
        const auto whole = static_cast<std::int32_t>(value);
        return inwards ? -whole : whole;
    };
    wanted.slower = signedValue(below);
    wanted.faster = signedValue(above);
    // A size below 1 floors to 0, which SpiralSeconds would divide by; the time then stays 0 and
    // WantedSpiralText leaves that choice out.
    wanted.slowerSeconds =
        wanted.slower != 0 ? SpiralSeconds(wanted.slower, pixels, framesPerSecond) : 0;
    wanted.fasterSeconds = SpiralSeconds(wanted.faster, pixels, framesPerSecond);
    return wanted;
}

std::string SpiralChoiceText(const WantedSpiral& wanted, std::int32_t spiralVelocity,
                             double seconds) {
    // The start radius is one end of the band, so the target is the other end.
    const std::int32_t toRadius = wanted.radius == wanted.minimum ? wanted.maximum : wanted.minimum;
    return std::to_string(spiralVelocity) + ", " + FromTo(wanted.radius, toRadius) + " in " +
           Seconds(seconds);
}

std::string WantedSpiralText(const WantedSpiral& wanted, std::int32_t fromRadius,
                             std::int32_t toRadius, double seconds, double framesPerSecond) {
    if (!wanted.possible) {
        return "two different radii of 0 or more, a time and a frame rate above 0 are needed, "
               "and a spiral no faster than a 32-bit value can give";
    }
    std::string text = "The radius " + FromTo(fromRadius, toRadius) + " in " + Seconds(seconds) +
                       " at " + FramesPerSecondText(framesPerSecond) + ": start at radius " +
                       std::to_string(wanted.radius) + " in the band " +
                       std::to_string(wanted.minimum) + " to " + std::to_string(wanted.maximum) +
                       ", and the spiral velocity ";
    if (wanted.whole) {
        return text + "is " + std::to_string(wanted.faster);
    }
    text += "needs " + Decimal(wanted.exactValue) + ", and the sheet takes whole values only: ";
    // For 10 pixels in 20 seconds at 60 frames per second the exact value is about 0.4167; 0 would
    // never arrive, so only 1 is offered, taking 8.33 seconds.
    if (wanted.slower == 0) {
        return text + "the slowest spiral is " +
               SpiralChoiceText(wanted, wanted.faster, wanted.fasterSeconds);
    }
    // The faster value comes first: 42 in 1.98 seconds, then 41 in 2.03 seconds for the 100 pixels
    // wanted in 2 seconds.
    return text + "type " + SpiralChoiceText(wanted, wanted.faster, wanted.fasterSeconds) +
           ", or " + SpiralChoiceText(wanted, wanted.slower, wanted.slowerSeconds);
}

} // namespace units
