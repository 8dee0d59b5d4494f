#pragma once

#include <string>

#include "../run/trajectory.h"

namespace render {

// One line per step, `step,x,y,moving`, with the header first; `\n` line ends.
std::string csvTable(const run::Trajectory& trajectory);

} // namespace render
