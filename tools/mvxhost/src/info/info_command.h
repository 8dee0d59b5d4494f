#pragma once
// The info command.

#include <string>
#include <vector>

namespace orvant::mvxhost::info {

// `mvxhost info MODULE [--record FILE] [--set NAME=VALUE]... [--fps N]`: the
// catalogue, the version block, the property sheet as an author sees it (with
// the record's and the changes' values), what the velocities mean per step,
// per turn and in seconds, where the spiral leaves its band, the stored
// record's layout and the action codes. A movement other than the circular one
// is told as its own sheet and record tell it, its settings named by its sheet.
// Returns the exit code; errors are Failures.
int RunInfo(const std::vector<std::string>& args);

} // namespace orvant::mvxhost::info
