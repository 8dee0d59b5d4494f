#pragma once

#include <string>
#include <vector>

#include "trajectory.h"

namespace commands {

// The picture an author wants: the path, the centre, the start point, the
// spiral band's circles, the completion events and a legend of the settings.
std::string drawSvg(const MovementSettings& settings, const std::vector<StepRecord>& steps);

} // namespace commands
