#pragma once

#include <string>

namespace info {

// `mvxhost info MODULE [--record FILE]`: the catalogue, the version block, the
// property sheet as an author sees it (with the record's values when one is
// given), the units and directions, and the action codes. Returns the exit
// code; errors are UsageErrors.
int runInfo(const std::string& modulePath, const std::string& recordPath);

} // namespace info
