#pragma once

#include <string>
#include <vector>

namespace commands {

// mvxhost info MODULE: the catalogue, the version block and the property
// sheet as the author sees it. Returns the exit code.
int runInfo(const std::vector<std::string>& args);

} // namespace commands
