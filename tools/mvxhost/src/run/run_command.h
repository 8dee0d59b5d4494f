#pragma once
// The run command.

#include "run/run_options.h"
#include "session/movement_session.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// `mvxhost run MODULE [...]`: everything is read, run and drawn before any
// output is written. Returns the exit code; errors are UsageErrors.
int RunRun(const std::vector<std::string>& args);

} // namespace orvant::mvxhost::run
