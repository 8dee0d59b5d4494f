#pragma once

#include <string>
#include <vector>

namespace run {

// `mvxhost run MODULE [...]`: everything is read, run and drawn before any
// output is written. Returns the exit code; errors are UsageErrors.
int runRun(const std::vector<std::string>& args);

} // namespace run
