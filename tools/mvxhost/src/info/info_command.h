#pragma once

#include <string>

namespace info {

// `mvxhost info MODULE`: the catalogue, the version block and the property
// sheet as an author sees it. Returns the exit code; errors are UsageErrors.
int runInfo(const std::string& modulePath);

} // namespace info
