#pragma once

#include <string>
#include <vector>

#include "run/run_options.h"
#include "session/movement_session.h"

namespace run {

// `mvxhost run MODULE [...]`: everything is read, run and drawn before any
// output is written. Returns the exit code; errors are UsageErrors.
int runRun(const std::vector<std::string>& args);

// Hands each --set change to the definition through the property sheet's operations, in order.
void applyChanges(const session::MovementSession& session,
                  const std::vector<scenario::SettingChange>& changes);

} // namespace run
