#pragma once

#include <string>
#include <vector>

namespace commands {

// mvxhost run MODULE [options]: drives one runtime movement as the host does
// and writes what it did. Returns the exit code.
int runRun(const std::vector<std::string>& args);

} // namespace commands
