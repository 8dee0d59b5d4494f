#pragma once
// The picture's marks (centres, start, end, completions, events) and their captions.

#include "picture/picture_facts.h"
#include "picture/picture_view.h"
#include "picture/svg_text.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace picture {

// Where the marks went, for their captions and the legend's key.
struct MarkPlaces {
    Point centre;
    Point start;
    std::vector<std::pair<Point, const MovementEvent*>> events; // one per kind and place
    std::vector<Point> actions;                                 // one per applied event, A1 first
};

// Draws the marks in the clipped drawing, each keeping its place clear of captions.
MarkPlaces DrawMarks(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                     const View& view);

// Captions, most telling first: each goes where it hides no other, or is left out.
void DrawCaptions(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                  const View& view, const MarkPlaces& marks);

// The trail's time ticks in the path's colour, and beside a few of them their time.
void DrawTicks(std::string& svg, const PictureFacts& facts, const View& view, const char* colour);
void DrawTickCaptions(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                      const View& view, const char* colour);
// "time tick every 1 second (60 steps at 60 frames per second)", for the legend's key.
std::string TickKey(const PictureFacts& facts);

// The square about a mark that captions keep clear of.
Box Around(Point p, double half);

// A caption on a white halo, so that it stays readable over the path; placed where it collides
// with nothing, or left out (the legend says it all). False when left out.
bool DrawCaption(std::string& svg, LabelPlacer& placer, Point p, double gap,
                 const std::string& text, const char* colour, const char* role);

// The hollow circle at the path's last point.
void DrawLastPoint(std::string& svg, LabelPlacer& placer, Point p, const char* colour);

// A marker where the run stopped, reset or reversed, each kept in `events` for its caption.
void DrawEventMarkers(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                      const View& view,
                      std::vector<std::pair<Point, const MovementEvent*>>& events);

// Each applied event where it shows: the placement of the step it came before, or the centre
// when no step had moved yet; numbered A1, A2, ... after those already in `actions`.
void DrawActionMarks(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                     const View& view, std::vector<Point>& actions);

// The events' step numbers beside their markers, up to LabelledEvents in all with the
// `labelled` already drawn; answers how many are drawn now.
int DrawEventCaptions(std::string& svg, LabelPlacer& placer,
                      const std::vector<std::pair<Point, const MovementEvent*>>& events,
                      int labelled);

// A1, A2, ... beside the applied events' marks.
void DrawActionCaptions(std::string& svg, LabelPlacer& placer, const std::vector<Point>& actions);

// The symbols, for the legend's key too.
void DrawTick(std::string& svg, Point p, const char* colour);
void DrawCross(std::string& svg, Point p, double size, const char* colour);
void DrawMarker(std::string& svg, scenario::StepEvent kind, Point p);

} // namespace picture
