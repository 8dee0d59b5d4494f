#pragma once
// What the run tells an author about its events before it runs.

#include "run/run_options.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// One line per event the module will not take as written: a code it does not know, a
// parameter it turns into 0 or ignores; each names where the event was written.
std::vector<std::string> EventWarnings(const std::vector<EventRequest>& events);

} // namespace orvant::mvxhost::run
