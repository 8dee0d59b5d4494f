#pragma once
// Running the session's movement for the run command's steps and events.

#include "run/run_options.h"
#include "session/movement_session.h"
#include "trajectory/trajectory.h"

// One runtime movement driven as the host drives it, step by step, with the
// parameters it reports through the get codes around every Move.
namespace orvant::mvxhost::run {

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
bool ResetsPossible(std::int32_t onCompletion, const RunOptions& options);

// Creates and initialises one runtime movement from the session's definition, runs
// `options.steps` Moves with the events before their steps, deletes it. Each step reaches the
// sink once the next Move has told whether it left the movement stopped, with what the
// completion action did in it (`onCompletion` is the definition's); the same session and
// options always give the same calls, so a reader may play a run twice instead of keeping it.
void PlayRun(const session::MovementSession& session, const RunOptions& options,
             std::int32_t onCompletion, RunSink& sink, Readbacks readbacks);

} // namespace orvant::mvxhost::run
