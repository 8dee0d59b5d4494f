// The words for where the spiral first leaves its band, in steps and in seconds at a frame rate.
#include "scenario/band_edge.h"

#include "units/decimal.h"
#include "units/frames.h"
#include "units/spiral_velocity.h"

namespace scenario {
namespace {

std::string AtFrameRate(std::uint32_t steps, double framesPerSecond) {
    return units::Seconds(units::StepsToSeconds(steps, framesPerSecond)) + " at " +
           units::FramesPerSecondText(framesPerSecond);
}

} // namespace

// Works the radius out by one multiplication, where the module keeps a running sum, so the two can
// differ slightly at the limit. Doubles throughout keep a radius that has shrunk below 0 from
// wrapping.
bool LeftAbove(const BandSettings& settings, std::uint32_t step) {
    const double radius =
        static_cast<double>(settings.radius) + step * units::PixelsPerStep(settings.spiralVelocity);
    const double maximum = settings.maxSpiralRadius;
    const double minimum = settings.minSpiralRadius;
    // Not past the maximum by this reckoning, yet not under the minimum: the direction decides.
    // Growing to exactly 150 with a maximum of 150 counts as above; shrinking counts as below.
    return radius > maximum || (radius >= minimum && settings.spiralVelocity > 0);
}

std::string BandEdgeText(const BandEdge& edge, const BandSettings& settings, double framesPerSecond,
                         const std::string& completionItem) {
    if (!edge.spiralRuns) {
        return "";
    }
    // Added to both outcomes, since the search calls Start itself.
    const std::string counted =
        edge.startsStopped ? " (counted from a Start: the movement starts stopped)" : "";
    if (!edge.reached) {
        return "band's edge: not reached within " + std::to_string(edge.searched) + " steps (" +
               AtFrameRate(edge.searched, framesPerSecond) + ")" + counted;
    }
    const std::int32_t limit = edge.above ? settings.maxSpiralRadius : settings.minSpiralRadius;
    // The search sets Stop as its own completion action, so a step is found even when the setting
    // names none; `completionItem` is then left out.
    const std::string then = IsCompletion(settings.onCompletion)
                                 ? completionItem
                                 : "nothing (onCompletion " +
                                       std::to_string(settings.onCompletion) +
                                       " is no completion action), and the spiral runs on past it";
    // The std::string makes this a string addition; two character pointers cannot be added.
    return "band's edge: the radius goes " +
           std::string(edge.above ? "above the maximum " : "below the minimum ") +
           std::to_string(limit) + " at step " + std::to_string(edge.step) + ", " +
           AtFrameRate(edge.step, framesPerSecond) + ", found by running the module" + counted +
           "; then " + then;
}

} // namespace scenario
