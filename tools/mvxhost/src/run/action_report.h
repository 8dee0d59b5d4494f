#pragma once

#include <string>
#include <vector>

#include "run/run_options.h"
#include "run/trajectory.h"

// What the run tells an author about its --action requests.
namespace run {

// One line per request the module will not take as written: a code it does
// not know, a parameter it turns into 0 or ignores.
std::vector<std::string> actionWarnings(const std::vector<ActionRequest>& actions);

// One line per applied action: the step, the code's name, the parameter, what
// Action returned, and the value in the setting's unit (a getter's result, or
// what the setter's getter reads back).
std::string actionLine(const AppliedAction& action);

} // namespace run
