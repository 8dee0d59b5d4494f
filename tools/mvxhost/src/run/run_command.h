#pragma once
// The run command.

#include "run/run_options.h"
#include "session/movement_session.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// `mvxhost run MODULE [...]`: every option is read and every output opened before the run,
// which writes its outputs as it goes and puts them in place once all are complete. Returns
// the exit code; errors are Failures.
int RunRun(const std::vector<std::string>& args);

} // namespace orvant::mvxhost::run
