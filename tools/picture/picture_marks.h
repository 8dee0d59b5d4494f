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

// The symbols, for the legend's key too.
void DrawCross(std::string& svg, Point p, double size, const char* colour);
void DrawMarker(std::string& svg, scenario::StepEvent kind, Point p);

} // namespace picture
