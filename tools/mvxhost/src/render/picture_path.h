#pragma once
// The picture's path: the band it runs in, its pieces, its jumps and its arrowheads.

#include "render/picture_facts.h"
#include "render/picture_view.h"

#include <string>

namespace render {

// The band's two circles about the initial centre, when the spiral runs.
void DrawBand(std::string& svg, const PictureFacts& facts, const View& view);

// The path in pieces of bounded length, broken where the movement reset
// and jumped back to its start or wrapped at the 16-bit limit, and drawn
// once where it goes over the same segment again; then its arrowheads.
void DrawPath(std::string& svg, const PictureFacts& facts, const View& view);

} // namespace render
