// The facts of a run that the picture is drawn from, read from its steps and events alone.
#include "render/picture_facts.h"

#include "render/picture_style.h"
#include "units/velocity_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace render {
namespace {

bool SpiralRuns(const run::Trajectory& trajectory) {
    if (trajectory.initial.spiralVelocity != 0) {
        return true;
    }
    for (const run::StepResult& step : trajectory.steps) {
        if (step.before.spiralVelocity != 0) {
            return true;
        }
    }
    return false;
}

// For each segment i (placed[i] to placed[i + 1]): whether an earlier one is
// the same, so that a path that goes round the same points again is drawn once.
std::vector<bool> RepeatedSegments(const std::vector<const run::StepResult*>& placed) {
    const std::size_t count = placed.size() > 1 ? placed.size() - 1 : 0;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = {SegmentKey(*placed[i], *placed[i + 1]), static_cast<std::uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<bool> repeated(count, false);
    for (std::size_t i = 1; i < count; ++i) {
        if (keys[i].first == keys[i - 1].first) {
            repeated[keys[i].second] = true;
        }
    }
    return repeated;
}

// The largest turn of a step, in degrees with its sign, from the angular
// velocity read back before each step (truncated: 16000 reads 15999).
double FastestTurn(const run::Trajectory& trajectory) {
    double most = static_cast<double>(trajectory.initial.angularVelocity);
    for (const run::StepResult& step : trajectory.steps) {
        if (std::abs(step.before.angularVelocity) > std::fabs(most)) {
            most = step.before.angularVelocity;
        }
    }
    return most / units::VelocityScale;
}

// Each centre the get codes reported before a step, in the order first seen.
std::vector<CentreChange> Centres(const run::Trajectory& trajectory) {
    std::vector<CentreChange> seen{{0, trajectory.initial.centreX, trajectory.initial.centreY}};
    std::set<std::pair<std::int32_t, std::int32_t>> known{
        {trajectory.initial.centreX, trajectory.initial.centreY}};
    for (const run::StepResult& step : trajectory.steps) {
        if (known.insert({step.before.centreX, step.before.centreY}).second) {
            seen.push_back(CentreChange{step.step, step.before.centreX, step.before.centreY});
        }
    }
    return seen;
}

// What the view must hold: the path and the centres, and the band when it
// is not much larger than they are.
void FitView(PictureFacts& facts) {
    const run::Readback& initial = facts.trajectory.initial;
    ViewBox& box = facts.box;
    box = ViewBox{static_cast<double>(initial.centreX), static_cast<double>(initial.centreY),
                  static_cast<double>(initial.centreX), static_cast<double>(initial.centreY)};
    auto include = [&](double x, double y) {
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
    };
    for (const run::StepResult* step : facts.placed) {
        include(step->x, step->y);
    }
    for (std::size_t i = 0; i < facts.drawnCentres; ++i) {
        include(facts.allCentres[i].x, facts.allCentres[i].y);
    }
    const double band = std::max({static_cast<double>(initial.minSpiralRadius),
                                  static_cast<double>(initial.maxSpiralRadius), 0.0});
    const double pathExtent = std::max({box.maxX - box.minX, box.maxY - box.minY, 20.0});
    facts.fitted = facts.spiral && 2 * band > FittedBand * pathExtent;
    if (facts.spiral && !facts.fitted) {
        include(initial.centreX - band, initial.centreY - band);
        include(initial.centreX + band, initial.centreY + band);
    }
}

} // namespace

bool PictureFacts::JumpsBetween(const run::StepResult& a, const run::StepResult& b) const {
    return resetSteps.count(a.step) != 0 ||
           centreJumps.lower_bound(a.step + 1) != centreJumps.upper_bound(b.step);
}

PictureFacts FindPictureFacts(const run::Trajectory& trajectory,
                              const std::vector<run::MovementEvent>& events) {
    PictureFacts facts(trajectory, events);
    facts.spiral = SpiralRuns(trajectory);
    facts.controls =
        std::any_of(trajectory.events.begin(), trajectory.events.end(), [](const auto& applied) {
            return applied.event.type == scenario::EventType::Control;
        });
    for (const run::StepResult& step : trajectory.steps) {
        if (step.moving != 0) {
            facts.placed.push_back(&step);
        }
    }
    facts.allCentres = Centres(trajectory);
    facts.drawnCentres = std::min<std::size_t>(facts.allCentres.size(), ListedCentres + 1);
    FitView(facts);
    facts.turn = FastestTurn(trajectory);
    facts.fast = std::fabs(facts.turn) > HalfTurn && facts.placed.size() > 1;

    for (const run::MovementEvent& event : events) {
        if (event.kind == scenario::StepEvent::Reset) {
            facts.resetSteps.insert(event.step);
        }
    }
    // A centre moved between two steps (a move of the object, or a code) makes the object jump
    // there: no path leads from the one place to the other.
    for (std::size_t i = 1; i < trajectory.steps.size(); ++i) {
        const run::Readback& before = trajectory.steps[i].before;
        const run::Readback& last = trajectory.steps[i - 1].after;
        if (before.centreX != last.centreX || before.centreY != last.centreY) {
            facts.centreJumps.insert(trajectory.steps[i].step);
        }
    }
    facts.repeated = RepeatedSegments(facts.placed);
    for (std::size_t i = 0; i + 1 < facts.placed.size(); ++i) {
        const run::StepResult& a = *facts.placed[i];
        const run::StepResult& b = *facts.placed[i + 1];
        if (!facts.JumpsBetween(a, b) && WrapsBetween(a, b)) {
            facts.wrapped = true;
        }
    }
    return facts;
}

bool WrapsBetween(const run::StepResult& a, const run::StepResult& b) {
    constexpr std::int64_t HalfRange = 32768;
    const std::int64_t dx = static_cast<std::int64_t>(b.x) - a.x;
    const std::int64_t dy = static_cast<std::int64_t>(b.y) - a.y;
    return dx > HalfRange || dx < -HalfRange || dy > HalfRange || dy < -HalfRange;
}

std::uint64_t SegmentKey(const run::StepResult& a, const run::StepResult& b) {
    auto bits = [](std::int32_t v) { return static_cast<std::uint64_t>(v & 0xFFFF); };
    return bits(a.x) | bits(a.y) << 16 | bits(b.x) << 32 | bits(b.y) << 48;
}

} // namespace render
