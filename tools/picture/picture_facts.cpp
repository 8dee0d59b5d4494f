// The facts of a run that the picture is drawn from, gathered from its steps and events alone.
#include "picture/picture_facts.h"

#include "picture/picture_style.h"
#include "units/velocity_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace picture {

// Takes the differences in 64 bits, so that subtracting two 32-bit coordinates can't overflow.
// From x 65530 to x 4, dx is -65526 and the answer is true; a difference of exactly 32768 still
// counts as movement.
bool WrapsBetween(const Placed& a, const Placed& b) {
    constexpr std::int64_t HalfRange = 32768;
    const std::int64_t dx = static_cast<std::int64_t>(b.x) - a.x;
    const std::int64_t dy = static_cast<std::int64_t>(b.y) - a.y;
    return dx > HalfRange || dx < -HalfRange || dy > HalfRange || dy < -HalfRange;
}

// Packs a.x, a.y, b.x and b.y from the low bits up, 16 bits each: (1, 2) to (3, 4) gives
// 0x0004000300020001. The mask keeps a negative value's sign bits out of its neighbours and makes
// -1 the same as 65535. The key has a direction: the way back from b to a gets its own.
std::uint64_t SegmentKey(const Placed& a, const Placed& b) {
    auto bits = [](std::int32_t v) { return static_cast<std::uint64_t>(v & 0xFFFF); };
    return bits(a.x) | bits(a.y) << 16 | bits(b.x) << 32 | bits(b.y) << 48;
}

PictureGatherer::PictureGatherer(std::uint32_t steps, TickPlan ticks) : repeats_(steps) {
    facts_.ticks = ticks;
}

void PictureGatherer::Start(const Readback& initial) {
    facts_.initial = initial;
    facts_.spiral = initial.spiralVelocity != 0;
    // Starting from the initial readback gives a run of no steps a turn to report too.
    mostTurn_ = static_cast<double>(initial.angularVelocity);
    facts_.centres.push_back(CentreChange{0, initial.centreX, initial.centreY});
    // The initial centre is known from the start, so a run that comes back to it doesn't count it
    // twice.
    knownCentres_.insert({initial.centreX, initial.centreY});
    lastCentre_ = {initial.centreX, initial.centreY};
    facts_.centreCount = 1;
}

// Adds an empty place for the event and leaves it to the next Step to fill, since that step may
// itself move the object.
void PictureGatherer::Event(const scenario::AppliedEvent& applied) {
    facts_.controls = facts_.controls || applied.event.type == scenario::EventType::Control;
    facts_.actionPlaces.emplace_back();
    ++unplacedActions_;
}

void PictureGatherer::Step(const StepResult& step, scenario::StepEvent kind) {
    ++facts_.steps;
    facts_.spiral = facts_.spiral || step.before.spiralVelocity != 0;
    // The largest turn of a step, from the angular velocity read back before each step
    // (truncated: 16000 reads 15999).
    if (std::abs(step.before.angularVelocity) > std::fabs(mostTurn_)) {
        mostTurn_ = step.before.angularVelocity;
    }
    // Each centre the get codes reported before a step, in the order first seen; only an event
    // or a reset moves it, so most steps have the last one's.
    const std::pair<std::int32_t, std::int32_t> centre{step.before.centreX, step.before.centreY};
    // The comparison comes first, so the set is searched just when the centre changes. A centre
    // seen earlier fails the insert and isn't counted again.
    if (centre != lastCentre_ && knownCentres_.insert(centre).second) {
        ++facts_.centreCount;
        // One more than ListedCentres, for the initial centre at the front. Past that
        // `centreCount` grows alone, and the legend prints the difference.
        if (facts_.centres.size() < static_cast<std::size_t>(ListedCentres) + 1) {
            facts_.centres.push_back(
                CentreChange{step.step, step.before.centreX, step.before.centreY});
        }
    }
    lastCentre_ = centre;
    // Fed the steps that didn't move too, because the pairs also watch for a centre that moved
    // between them.
    pairs_.Step(step, kind, [&](const PlacedPairs::Pair& pair) {
        repeats_.Note(SegmentKey(pair.a, pair.b));
        if (!pair.jump && WrapsBetween(pair.a, pair.b)) {
            facts_.wrapped = true;
        }
    });
    if (step.moving != 0) {
        const Placed placed{step.step, step.x, step.y};
        // The box starts as the first point; grown from zeros, it would stretch to the origin.
        if (facts_.placedCount == 0) {
            facts_.first = placed;
            placedBox_ = ViewBox{static_cast<double>(step.x), static_cast<double>(step.y),
                                 static_cast<double>(step.x), static_cast<double>(step.y)};
        }
        placedBox_.minX = std::min(placedBox_.minX, static_cast<double>(step.x));
        placedBox_.maxX = std::max(placedBox_.maxX, static_cast<double>(step.x));
        placedBox_.minY = std::min(placedBox_.minY, static_cast<double>(step.y));
        placedBox_.maxY = std::max(placedBox_.maxY, static_cast<double>(step.y));
        if (facts_.numbered.size() < static_cast<std::size_t>(NumberedSteps)) {
            facts_.numbered.push_back(placed);
        }
        facts_.last = placed;
        ++facts_.placedCount;
        // The first test guards the remainder against a zero divisor. With `every` 60, steps 60,
        // 120 and so on leave a tick if they moved the object.
        if (facts_.ticks.every != 0 && step.step % facts_.ticks.every == 0) {
            if (facts_.tickPlaces.size() < MostTicks) {
                facts_.tickPlaces.push_back(placed);
            } else {
                facts_.ticksCut = true;
            }
        }
    }
    // The events before this step's Move show where the last step up to this one placed it.
    for (; unplacedActions_ > 0; --unplacedActions_) {
        if (facts_.placedCount != 0) {
            facts_.actionPlaces[facts_.actionPlaces.size() - unplacedActions_] = facts_.last;
        }
    }
    if (kind == scenario::StepEvent::None) {
        return;
    }
    const MovementEvent event{kind, step.step, step.x, step.y};
    if (facts_.listed.size() < static_cast<std::size_t>(ListedEvents)) {
        facts_.listed.push_back(event);
    }
    ++facts_.eventCount;
    // A path that loops through the same place keeps one marker per kind there, so `markers` can
    // be shorter than `eventCount`.
    if (markedPlaces_.insert({static_cast<int>(kind), step.x, step.y}).second) {
        facts_.markers.push_back(event);
    }
}

void PictureGatherer::Finish() {
    repeats_.EndNoting();
    FitView();
    facts_.turn = mostTurn_ / units::VelocityScale;
    facts_.fast = std::fabs(facts_.turn) > HalfTurn && facts_.placedCount > 1;
}

// What the view must hold: the path and the centres, and the band when it
// is not much larger than they are.
void PictureGatherer::FitView() {
    const Readback& initial = facts_.initial;
    ViewBox& box = facts_.box;
    box = ViewBox{static_cast<double>(initial.centreX), static_cast<double>(initial.centreY),
                  static_cast<double>(initial.centreX), static_cast<double>(initial.centreY)};
    auto include = [&](double x, double y) {
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
    };
    if (facts_.placedCount != 0) {
        // Two opposite corners are enough to take in the whole box. It holds real values just when
        // a step was placed.
        include(placedBox_.minX, placedBox_.minY);
        include(placedBox_.maxX, placedBox_.maxY);
    }
    for (const CentreChange& centre : facts_.centres) {
        include(centre.x, centre.y);
    }
    const double band = std::max({static_cast<double>(initial.minSpiralRadius),
                                  static_cast<double>(initial.maxSpiralRadius), 0.0});
    // The floor of 20 pixels keeps a still or tiny path from making nearly every band count as
    // much larger.
    const double pathExtent = std::max({box.maxX - box.minX, box.maxY - box.minY, 20.0});
    facts_.fitted = facts_.spiral && 2 * band > FittedBand * pathExtent;
    if (facts_.spiral && !facts_.fitted) {
        include(initial.centreX - band, initial.centreY - band);
        include(initial.centreX + band, initial.centreY + band);
    }
}

} // namespace picture
