#pragma once
// The info command.

#include "info/info_options.h"

namespace orvant::mvxhost::info {

// `mvxhost info MODULE [--record FILE] [--set NAME=VALUE]... [--fps N]`: the
// catalogue, the version block, the property sheet as an author sees it (with
// the record's and the changes' values), what the velocities mean per step,
// per turn and in seconds, where the spiral leaves its band, the stored
// record's layout and the action codes. Returns the exit code; errors are
// UsageErrors.
int RunInfo(const InfoOptions& options);

} // namespace orvant::mvxhost::info
