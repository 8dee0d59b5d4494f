#pragma once
// The author's SVG picture of one run, and the words of its legend.

#include "trajectory/movement_events.h"
#include "trajectory/trajectory.h"

#include <string>
#include <utility>
#include <vector>

namespace render {

// What the picture's legend says about the run, as the module reports it.
struct PictureLegend {
    std::string title;                                         // the movement's name
    std::string subtitle;                                      // the module and the number of steps
    std::vector<std::pair<std::string, std::string>> settings; // name, value
    std::vector<std::string> actions;                          // one line each, in order
    std::vector<std::string> warnings;                         // as the terminal shows them
    std::string neverMoved; // why no step moved, for a run in which none did
};

// The author's picture of one run: the path as a polyline in the host's
// object coordinates (y down, as on screen), the centre, the start point, the
// spiral band's two circles when the spiral runs, markers where the movement
// stopped, reset or reversed, and a legend of the settings.
std::string SvgPicture(const run::Trajectory& trajectory,
                       const std::vector<run::MovementEvent>& events, const PictureLegend& legend);

} // namespace render
