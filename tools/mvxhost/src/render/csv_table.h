#pragma once
// The run as CSV tables: one row per step.

#include "trajectory/trajectory.h"

#include <string>

namespace render {

// One line per step, `step,x,y,moving`, with the header first; `\n` line ends.
std::string CsvTable(const run::Trajectory& trajectory);

// The same four columns, then what the get codes read after the step's Move,
// in the settings' units: radius (pixels), angle (degrees), angularVelocity
// (degrees per 50 steps), spiralVelocity (pixels per 50 steps).
std::string CsvDetailTable(const run::Trajectory& trajectory);

} // namespace render
