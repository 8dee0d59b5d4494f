#pragma once
// `mvxhost run` for a movement other than the circular one: its settings named by its own sheet,
// its action codes by number, the host's controls but the circular movement's own reset; the
// CSV of every step, the stored record and the report. Nothing is read back between steps: the
// module hears only the calls the host makes and the events given.

#include "session/movement_session.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// Reads the line against the module's sheet, runs it and writes its outputs; returns the exit
// code, errors are Failures.
int RunAnyMovement(const session::MovementSession& session, const std::vector<std::string>& args);

} // namespace orvant::mvxhost::run
