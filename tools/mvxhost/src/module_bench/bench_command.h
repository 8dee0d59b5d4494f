#pragma once
// The bench command of mvxhost: the real module's Move beside the floor, per population size.

#include <string>
#include <vector>

namespace orvant::mvxhost::module_bench {

// `mvxhost bench MODULE [--objects N]... [--rounds R]`: Move of the module's movement beside
// the floor, per population size. Returns the exit code; errors are Failures.
int RunBench(const std::vector<std::string>& args);

} // namespace orvant::mvxhost::module_bench
