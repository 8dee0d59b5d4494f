#pragma once
// Playing a run of one runtime movement into a sink, as every host that draws the picture plays
// it: the same calls in the same order, so that mvxhost and the page draw the same bytes.
//
// `MakeMovement` makes a new runtime movement of the definition, initialised for a new object,
// and deletes it with its destructor; what it returns has the operations scenario/apply.h names,
// and `X()` and `Y()`, the host's record of the object's position.

#include "picture/movement_events.h"
#include "picture/trajectory.h"
#include "scenario/action_code.h"
#include "scenario/apply.h"
#include "scenario/completion.h"
#include "scenario/event.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace picture {

// How often the get codes are read around a Move. With no spiral step a Move changes nothing
// they report but the angle, which only the detailed table shows; so while the spiral does not
// run a step's `after` is its `before`, with the angle read or left as it was. The picture's
// second playing needs them only where events are, unless a completion action can reset the
// movement.
enum class Readbacks {
    WithAngle,       // every one while the spiral runs, and else the angle, for the detailed table
    WhileSpiralRuns, // every one while the spiral runs, and else none
    AtEvents,        // `before` at a step with events and `after` just before them; no step
                     // is told (every one is StepEvent::None)
};

// Whether the completion action can reset the movement in this run: the definition's setting,
// or a setOnCompletion event, is Reset.
bool ResetsPossible(std::int32_t onCompletion, const std::vector<scenario::Event>& events);

// What the picture's second playing reads: only a reset needs the get codes at every step, for
// the path breaks where it jumps back.
inline Readbacks PathReadbacks(std::int32_t onCompletion,
                               const std::vector<scenario::Event>& events) {
    return ResetsPossible(onCompletion, events) ? Readbacks::WhileSpiralRuns : Readbacks::AtEvents;
}

template <typename Movement>
Readback ReadBack(Movement& movement) {
    namespace action = scenario::action;
    auto get = [&](std::int32_t code) { return movement.Action(code, 0); };
    Readback values;
    values.centreX = get(action::GetCentreX);
    values.centreY = get(action::GetCentreY);
    values.angularVelocity = get(action::GetAngularVelocity);
    values.angle = get(action::GetAngle);
    values.radius = get(action::GetRadius);
    values.spiralVelocity = get(action::GetSpiralVelocity);
    values.minSpiralRadius = get(action::GetMinSpiralRadius);
    values.maxSpiralRadius = get(action::GetMaxSpiralRadius);
    return values;
}

// Whether the movement stands stopped after `step`, told where the next Move cannot tell it: a
// stop or start before that Move would hide what the step did. The run is played again on a
// second runtime movement up to `step`, and Move called once more with nothing between.
template <typename MakeMovement, typename AfterDelete>
bool StoppedAfterReplay(const MakeMovement& makeMovement, const AfterDelete& afterDelete,
                        const std::vector<scenario::Event>& scheduled, std::uint32_t step) {
    bool stopped = false;
    {
        auto replay = makeMovement();
        std::size_t next = 0;
        for (std::uint32_t s = 1; s <= step; ++s) {
            for (; next < scheduled.size() && scheduled[next].step == s; ++next) {
                scenario::ApplyEvent(replay, scheduled[next]);
            }
            replay.Move();
        }
        stopped = replay.Move() == 0;
    }
    afterDelete();
    return stopped;
}

// Runs `steps` Moves on a movement from `makeMovement`, with the events (in the scheduled order,
// scenario::Scheduled) before their steps. Each step reaches the sink once the next Move has
// told whether it left the movement stopped, with what the completion action did in it
// (`onCompletion` is the definition's); the same movement and events always give the same calls,
// so a reader may play a run twice instead of keeping it. `afterDelete` runs each time a runtime
// movement has been deleted: the host's check that nothing went wrong in the module. One list of
// the host's calls in the order they must come, kept whole so that it reads as it runs.
template <typename MakeMovement, typename AfterDelete>
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void PlayRun(const MakeMovement& makeMovement, const AfterDelete& afterDelete,
             const std::vector<scenario::Event>& scheduled, std::uint32_t steps,
             std::int32_t onCompletion, RunSink& sink, Readbacks readbacks) {
    // The step before this one, held until this step's Move tells whether it left the movement
    // stopped, and the events applied before this step's Move, which the sink hears after it.
    StepResult held;
    bool holding = false;
    std::vector<scenario::AppliedEvent> applied;
    EventFinder finder(onCompletion);
    auto hand = [&] {
        sink.Step(held,
                  readbacks == Readbacks::AtEvents ? scenario::StepEvent::None : finder.Tell(held));
    };
    {
        auto started = makeMovement();
        Readback current = ReadBack(started);
        finder.Start(current);
        sink.Start(current);
        std::size_t next = 0;
        for (std::uint32_t step = 1; step <= steps; ++step) {
            bool stopsOrStarts = false;
            const std::size_t first = next;
            for (; next < scheduled.size() && scheduled[next].step == step; ++next) {
                stopsOrStarts = stopsOrStarts || scenario::StopsOrStarts(scheduled[next]);
            }
            if (stopsOrStarts && holding && held.moving != 0) {
                held.stoppedAfter =
                    StoppedAfterReplay(makeMovement, afterDelete, scheduled, step - 1);
            }
            if (readbacks == Readbacks::AtEvents && first != next) {
                current = ReadBack(started);
                if (holding) {
                    held.after = current;
                }
            }
            applied.clear();
            for (std::size_t i = first; i < next; ++i) {
                applied.push_back(scenario::ApplyEvent(started, scheduled[i]));
            }
            StepResult result;
            result.step = step;
            result.before = applied.empty() ? current : ReadBack(started);
            result.moving = started.Move();
            result.x = started.X();
            result.y = started.Y();
            if (readbacks != Readbacks::AtEvents && result.before.spiralVelocity != 0) {
                result.after = ReadBack(started);
            } else {
                result.after = result.before;
                if (readbacks == Readbacks::WithAngle) {
                    result.after.angle = started.Action(scenario::action::GetAngle, 0);
                }
            }
            // A Move that did not move leaves the movement stopped; after one that did, the next
            // Move tells (here, or on the replay when a stop or start comes first).
            result.stoppedAfter = result.moving == 0;
            if (holding) {
                if (held.moving != 0 && !stopsOrStarts) {
                    held.stoppedAfter = result.moving == 0;
                }
                hand();
            }
            for (const scenario::AppliedEvent& event : applied) {
                finder.Event(event);
                sink.Event(event);
            }
            current = result.after;
            held = result;
            holding = true;
        }
        // One Move past the last, on the movement about to be deleted: whether the last step
        // stopped.
        if (holding && held.moving != 0) {
            held.stoppedAfter = started.Move() == 0;
        }
    }
    // Deleting the runtime movement counts too.
    afterDelete();
    if (holding) {
        hand();
    }
    sink.Finish();
}

} // namespace picture
