#pragma once
// Running the session's movement for the run command's steps and events.

#include "picture/play_run.h"
#include "picture/trajectory.h"
#include "run/run_options.h"
#include "session/hosted_movement.h"
#include "session/movement_session.h"

// One runtime movement driven as the host drives it, step by step, with the
// parameters it reports through the get codes around every Move.
namespace orvant::mvxhost::run {

using picture::Readbacks;

// The module's runtime movement with the host's record of its position, as a run plays it
// (picture/play_run.h).
struct PlayedMovement : session::HostedMovement {
    using session::HostedMovement::HostedMovement;
    std::int32_t X() const { return object.X(); }
    std::int32_t Y() const { return object.Y(); }
};

// Whether the completion action can reset the movement in this run.
bool ResetsPossible(std::int32_t onCompletion, const RunOptions& options);

// Creates and initialises one runtime movement from the session's definition, runs
// `options.steps` Moves with the events before their steps, deletes it: picture::PlayRun on the
// module's own runtime movements, with the session's check for faults after each is deleted.
void PlayRun(const session::MovementSession& session, const RunOptions& options,
             std::int32_t onCompletion, picture::RunSink& sink, Readbacks readbacks);

} // namespace orvant::mvxhost::run
