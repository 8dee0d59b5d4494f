#pragma once
// Running the session's movement for the run command's steps and events.

#include "run/run_options.h"
#include "session/movement_session.h"
#include "trajectory/trajectory.h"

// One runtime movement driven as the host drives it, step by step, with the
// parameters it reports through the get codes around every Move.
namespace run {

// Creates and initialises one runtime movement from the session's definition,
// runs `options.steps` Moves with the events before their steps, deletes it.
Trajectory RunMovement(const session::MovementSession& session, const RunOptions& options);

} // namespace run
