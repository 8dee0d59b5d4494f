// Driving one runtime movement step by step, with the events before their steps.
#include "run/run_movement.h"

#include "scenario/action_code.h"
#include "scenario/apply.h"
#include "scenario/completion.h"
#include "scenario/scenario.h"
#include "session/hosted_movement.h"
#include "trajectory/movement_events.h"
#include "usage_error.h"

#include <algorithm>
#include <utility>

namespace orvant::mvxhost::run {
namespace {

namespace action = scenario::action;

Readback ReadBack(session::HostedMovement& movement) {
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
bool StoppedAfterReplay(const session::MovementSession& session,
                        const std::vector<scenario::Event>& scheduled, std::uint32_t step) {
    bool stopped = false;
    {
        session::HostedMovement replay(session);
        std::size_t next = 0;
        for (std::uint32_t s = 1; s <= step; ++s) {
            for (; next < scheduled.size() && scheduled[next].step == s; ++next) {
                scenario::ApplyEvent(replay, scheduled[next]);
            }
            replay.Move();
        }
        stopped = replay.Move() == 0;
    }
    session.RequireNoFaults();
    return stopped;
}

} // namespace

bool ResetsPossible(std::int32_t onCompletion, const RunOptions& options) {
    constexpr auto Reset = static_cast<std::int32_t>(scenario::Completion::Reset);
    return onCompletion == Reset ||
           std::any_of(options.events.begin(), options.events.end(), [&](const auto& request) {
               const scenario::Event& event = request.event;
               return event.type == scenario::EventType::ActionCode &&
                      event.code == action::SetOnCompletion && event.arguments[0] == Reset;
           });
}

void PlayRun(const session::MovementSession& session, const RunOptions& options,
             std::int32_t onCompletion, RunSink& sink, Readbacks readbacks) {
    std::vector<scenario::Event> written;
    for (const EventRequest& request : options.events) {
        written.push_back(request.event);
    }
    const std::vector<scenario::Event> scheduled = scenario::Scheduled(written);

    // The step before this one, held until this step's Move tells whether it left the movement
    // stopped, and the events applied before this step's Move, which the sink hears after it.
    // The two steps take turns in the same two places: nothing is copied or cleared per step.
    StepResult places[2];
    StepResult* heldPlace = &places[0];
    StepResult* resultPlace = &places[1];
    bool holding = false;
    std::vector<scenario::AppliedEvent> applied;
    EventFinder finder(onCompletion);
    auto hand = [&] {
        const StepResult& held = *heldPlace;
        sink.Step(held,
                  readbacks == Readbacks::AtEvents ? scenario::StepEvent::None : finder.Tell(held));
    };
    {
        session::HostedMovement started(session);
        Readback current = ReadBack(started);
        finder.Start(current);
        sink.Start(current);
        std::size_t next = 0;
        for (std::uint32_t step = 1; step <= options.steps; ++step) {
            StepResult& held = *heldPlace;
            StepResult& result = *resultPlace;
            bool stopsOrStarts = false;
            const std::size_t first = next;
            for (; next < scheduled.size() && scheduled[next].step == step; ++next) {
                stopsOrStarts = stopsOrStarts || scenario::StopsOrStarts(scheduled[next]);
            }
            if (stopsOrStarts && holding && held.moving != 0) {
                held.stoppedAfter = StoppedAfterReplay(session, scheduled, step - 1);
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
            result.step = step;
            result.before = applied.empty() ? current : ReadBack(started);
            result.moving = started.Move();
            result.x = started.object.X();
            result.y = started.object.Y();
            if (readbacks != Readbacks::AtEvents && result.before.spiralVelocity != 0) {
                result.after = ReadBack(started);
            } else {
                result.after = result.before;
                if (readbacks == Readbacks::WithAngle) {
                    result.after.angle = started.Action(action::GetAngle, 0);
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
            std::swap(heldPlace, resultPlace);
            holding = true;
        }
        // One Move past the last, on the movement about to be deleted: whether the last step
        // stopped.
        if (holding && heldPlace->moving != 0) {
            heldPlace->stoppedAfter = started.Move() == 0;
        }
    }
    // Deleting the runtime movement counts too.
    session.RequireNoFaults();
    if (holding) {
        hand();
    }
    sink.Finish();
}

} // namespace orvant::mvxhost::run
