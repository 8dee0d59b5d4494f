#pragma once
// The picture's words: its title, and the legend of settings, events, notes and key.

#include "picture/picture_facts.h"
#include "picture/picture_marks.h"
#include "picture/svg_picture.h"

#include <string>

namespace picture {

// The document's head: the XML declaration, the svg element of that size, the title, and the
// scenario's link in the metadata.
std::string PictureHead(double width, double height, const PictureLegend& legend);

// The title and the subtitle, wrapped to `textRoom`; returns the drawing's top edge.
double DrawTitle(std::string& svg, const PictureLegend& legend, double left, double textRoom);

// Returns the legend's last baseline.
double DrawLegend(std::string& svg, const PictureLegend& legend, const PictureFacts& facts,
                  const MarkPlaces& marks, double left, double top);

} // namespace picture
