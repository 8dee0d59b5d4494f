#pragma once
// The parts of the legend that the picture of one object and the picture of several say alike:
// the settings, the warnings and the applied events, and the key's symbols and closing note.

#include "picture/legend_writer.h"
#include "picture/picture_facts.h"
#include "picture/picture_style.h"
#include "picture/svg_picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace picture {

// A point of the game as the legend writes it: "(12, -3)".
std::string Pair(std::int32_t x, std::int32_t y);

// The settings, one a line, and a note when the spiral is off.
void WriteSettings(LegendWriter& text, const PictureLegend& legend, bool spiral);
void WriteWarnings(LegendWriter& text, const PictureLegend& legend);
// The applied events A1, A2, ...; `where` names what they are marked on: "path" or "paths".
void WriteActions(LegendWriter& text, const PictureLegend& legend, bool controls,
                  const char* where);

// The key's symbols, drawn at `p`.
void DrawPathSwatch(std::string& svg, Point p);
void DrawStartSwatch(std::string& svg, Point p, const char* colour);
void DrawJumpSwatch(std::string& svg, Point p);
void DrawBandSwatch(std::string& svg, Point p);
void DrawActionSwatch(std::string& svg, Point p);

// A key entry for each kind of marker the pictures hold; both reversals share one.
void WriteMarkerKeys(LegendWriter& text, std::string& svg,
                     const std::vector<const PictureFacts*>& pictures);

// The key's last line: which way x, y and the angle go.
void WriteAxesNote(LegendWriter& text);

} // namespace picture
