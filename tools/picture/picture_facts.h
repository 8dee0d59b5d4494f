#pragma once
// The facts of a run that the picture is drawn from, gathered as the run goes.

#include "picture/movement_events.h"
#include "picture/segment_repeats.h"
#include "picture/trajectory.h"
#include "scenario/step_event.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace picture {

struct CentreChange {
    std::uint32_t step; // first step that ran about it
    std::int32_t x;
    std::int32_t y;
};

// What the view must hold, in object pixels.
struct ViewBox {
    double minX;
    double minY;
    double maxX;
    double maxY;
};

// A step that moved the object, where it placed it.
struct Placed {
    std::uint32_t step;
    std::int32_t x;
    std::int32_t y;
};

// The host keeps a position's low 16 bits: a jump of more than half that
// range between two steps is the wrap, not a movement across the screen.
bool WrapsBetween(const Placed& a, const Placed& b);

// A segment between two positions, as one number: positions hold 16 bits.
std::uint64_t SegmentKey(const Placed& a, const Placed& b);

// The path's segments, one pair of placed steps after another, each with whether no path
// leads from the one to the other: the movement reset at the first, or its centre moved (a move
// of the object, or a code) at a step after it up to the second. Fed a run's calls in order.
class PlacedPairs {
public:
    struct Pair {
        Placed a;
        Placed b;
        std::uint32_t index; // of `a` among the placed steps, from 0
        bool jump;
        bool reset; // the jump is a reset's
    };

    // `onPair` hears the segment that the step ends; `kind` is what the completion action did.
    template <typename OnPair>
    void Step(const StepResult& step, scenario::StepEvent kind, OnPair onPair) {
        if (anyStep_ && (step.before.centreX != lastAfter_.centreX ||
                         step.before.centreY != lastAfter_.centreY)) {
            centreMoved_ = true;
        }
        anyStep_ = true;
        lastAfter_ = step.after;
        if (step.moving != 0) {
            const Placed b{step.step, step.x, step.y};
            if (placed_ != 0) {
                onPair(Pair{last_, b, placed_ - 1, lastReset_ || centreMoved_, lastReset_});
            }
            last_ = b;
            lastReset_ = kind == scenario::StepEvent::Reset;
            centreMoved_ = false;
            ++placed_;
        }
    }

private:
    bool anyStep_ = false;
    Readback lastAfter_;
    Placed last_{};
    std::uint32_t placed_ = 0;
    bool lastReset_ = false;
    bool centreMoved_ = false;
};

// The trail's time ticks: a dot at every `every` steps (0: none), labelled with its time at the
// frame rate.
struct TickPlan {
    std::uint32_t every = 0;
    std::uint32_t framesPerSecond = 60;
};

struct PictureFacts {
    Readback initial; // just after Initialize
    std::uint32_t steps = 0;
    bool spiral = false;   // the spiral ran at some step: the band is drawn
    bool controls = false; // a host's control is among the events
    std::uint32_t placedCount = 0;
    Placed first{}; // the first and the last step that moved the object
    Placed last{};
    std::vector<Placed> numbered;      // the first ones that moved it, numbered on a fast path
    std::vector<CentreChange> centres; // the drawn ones, the initial centre first
    std::size_t centreCount = 0;       // every centre the run went about
    ViewBox box{};
    bool fitted = false;  // the band is much larger, and the view fits the path
    double turn = 0;      // the largest turn of a step, degrees with its sign
    bool fast = false;    // more than half a turn: the steps get numbers
    bool wrapped = false; // the position wrapped at the 16-bit limit
    std::size_t eventCount = 0;
    std::vector<MovementEvent> listed;  // the first ones, for the legend
    std::vector<MovementEvent> markers; // one per kind and place, the first there
    // Per applied event, in order: the last step at or before its step that moved the object.
    std::vector<std::optional<Placed>> actionPlaces;
    TickPlan ticks;
    std::vector<Placed> tickPlaces; // where the object was at each tick that moved it, the first
    bool ticksCut = false;          // more ticks came than are kept
};

// Gathers the facts of a run as it goes, keeping nothing per step: what grows with the run is
// the centres, markers and events by place, and the repeated segments.
class PictureGatherer : public RunSink {
public:
    explicit PictureGatherer(std::uint32_t steps, TickPlan ticks = TickPlan{});

    void Start(const Readback& initial) override;
    void Event(const scenario::AppliedEvent& applied) override;
    void Step(const StepResult& step, scenario::StepEvent kind) override;
    void Finish() override;

    const PictureFacts& Facts() const { return facts_; }
    SegmentRepeats& Repeats() { return repeats_; }

private:
    void FitView();

    PictureFacts facts_;
    PlacedPairs pairs_;
    SegmentRepeats repeats_;
    ViewBox placedBox_{};
    double mostTurn_ = 0;
    std::set<std::pair<std::int32_t, std::int32_t>> knownCentres_;
    std::pair<std::int32_t, std::int32_t> lastCentre_;
    std::set<std::tuple<int, std::int32_t, std::int32_t>> markedPlaces_;
    std::size_t unplacedActions_ = 0; // the last ones of actionPlaces, not yet placed
};

} // namespace picture
