#pragma once
// The author's SVG picture of one run, and the words of its legend.

#include "picture/text_sink.h"
#include "picture/trajectory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace picture {

struct PictureFacts;
class SegmentRepeats;

// What the picture's legend says about the run, as the module reports it.
struct PictureLegend {
    std::string title;                                         // the movement's name
    std::string subtitle;                                      // the module and the number of steps
    std::vector<std::pair<std::string, std::string>> settings; // name, value
    std::vector<std::string> actions;                          // one line each, in order
    std::vector<std::string> warnings;                         // as the terminal shows them
    std::string neverMoved; // why no step moved, for a run in which none did
    std::string link;       // the scenario's query, as the page's link writes it
};

// The page's file name, before the link's query: a picture dropped on the page opens its scenario.
inline constexpr const char* PageFileName = "preview.html";

// Where the picture put the game's coordinates: its size, and for a point of the game at
// (x, y) the picture's pixel (drawLeft + (x - left) * scale, drawTop + (y - top) * scale).
struct PictureFrame {
    double width = 0;
    double height = 0;
    double left = 0; // the game's coordinates at the drawing's top left corner
    double top = 0;
    double scale = 1; // picture pixels per game pixel
    double drawLeft = 0;
    double drawTop = 0;
};

// Plays the run once more, as it went, into the sink given.
using Replay = std::function<void(RunSink&)>;

// The author's picture of one run: the path as a polyline in the host's
// object coordinates (y down, as on screen), the centre, the start point, the
// spiral band's two circles when the spiral runs, markers where the movement
// stopped, reset or reversed, and a legend of the settings. Drawn from the facts gathered over
// the run (render/picture_facts.h), the path itself while `replay` plays the run again, so
// that nothing of it is kept: of the steps, the replay need tell only those that reset.
PictureFrame WriteSvgPicture(TextSink& out, const PictureFacts& facts, SegmentRepeats& repeats,
                             const PictureLegend& legend, const Replay& replay);

} // namespace picture
