// The band and the path of the picture, drawn in the clipped square.
#include "render/picture_path.h"

#include "render/format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace render {
namespace {

// A small arrowhead at `tip`, pointing along (dx, dy).
void DrawArrow(std::string& svg, Point tip, double dx, double dy) {
    const double length = std::hypot(dx, dy);
    // Two steps at the same place give no direction, and dividing by a zero length would put NaN
    // into the path, so no arrowhead is drawn.
    if (length == 0) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    // The middle of the arrowhead's base lies 9 pixels behind the tip, and its corners 4.5 pixels
    // to each side along the perpendicular (-uy, ux). A tip at (100, 50) pointing right gets
    // corners (91, 54.5) and (91, 45.5).
    const Point back{tip.x - ux * 9, tip.y - uy * 9};
    svg += Format("<path d=\"M%.1f %.1fL%.1f %.1fL%.1f %.1fz\" fill=\"%s\"/>\n", tip.x, tip.y,
                  back.x - uy * 4.5, back.y + ux * 4.5, back.x + uy * 4.5, back.y - ux * 4.5,
                  PathColour);
}

// Arrowheads show the way the object travels, reversals included.
void DrawArrows(std::string& svg, const PictureFacts& facts, const View& view) {
    const std::vector<const run::StepResult*>& placed = facts.placed;
    if (placed.size() < 2) {
        return;
    }
    // The division gives 0 when there are fewer placed steps than DirectionArrows. Without the
    // minimum of 1 the loop below would never advance.
    const std::size_t every = std::max<std::size_t>(1, placed.size() / DirectionArrows);
    for (std::size_t i = every / 2; i + 1 < placed.size(); i += every) {
        // A jump or a wrap is not travel, so its arrow is left out rather than moved to a
        // neighbouring segment.
        if (facts.JumpsBetween(*placed[i], *placed[i + 1]) ||
            WrapsBetween(*placed[i], *placed[i + 1])) {
            continue;
        }
        const Point a = view.At(placed[i]->x, placed[i]->y);
        const Point b = view.At(placed[i + 1]->x, placed[i + 1]->y);
        DrawArrow(svg, b, b.x - a.x, b.y - a.y);
    }
}

} // namespace

void DrawBand(std::string& svg, const PictureFacts& facts, const View& view) {
    if (!facts.spiral) {
        return;
    }
    const run::Readback& initial = facts.trajectory.initial;
    const Point centre = view.At(initial.centreX, initial.centreY);
    // SVG takes no negative radius, so a negative limit is drawn as a circle of radius 0.
    for (std::int32_t radius : {initial.minSpiralRadius, initial.maxSpiralRadius}) {
        svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" "
                      "stroke=\"%s\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                      centre.x, centre.y, view.Length(std::max(radius, 0)), BandColour);
    }
}

void DrawPath(std::string& svg, const PictureFacts& facts, const View& view) {
    const std::vector<const run::StepResult*>& placed = facts.placed;
    std::string points;
    std::size_t pointCount = 0;
    // Ends the current piece. A single point makes no line and is dropped, but the buffer and the
    // count are cleared either way so that the next piece starts empty.
    auto flush = [&] {
        if (pointCount > 1) {
            svg += Format("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" "
                          "stroke-width=\"2\" stroke-linejoin=\"round\"/>\n",
                          points.c_str(), PathColour);
        }
        points.clear();
        pointCount = 0;
    };
    auto addPoint = [&](const run::StepResult& step) {
        const Point p = view.At(step.x, step.y);
        points += Format("%s%.1f,%.1f", points.empty() ? "" : " ", p.x, p.y);
        ++pointCount;
    };
    // Keys of the jumps already drawn: a movement that resets again and again between the same two
    // places gets one dashed line.
    std::set<std::uint64_t> jumps;
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
        const run::StepResult& a = *placed[i];
        const run::StepResult& b = *placed[i + 1];
        // Jumps are tested before wraps, so a reset across more than half the range still gets its
        // dashed line. When the step reset and the centre also moved, the reset's colour wins.
        if (facts.JumpsBetween(a, b)) {
            flush();
            if (jumps.insert(SegmentKey(a, b)).second) {
                const Point p = view.At(a.x, a.y);
                const Point q = view.At(b.x, b.y);
                const char* colour =
                    facts.resetSteps.count(a.step) != 0 ? ResetColour : MovedCentreColour;
                svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" "
                              "stroke=\"%s\" stroke-width=\"1\" stroke-dasharray=\"3 4\"/>\n",
                              p.x, p.y, q.x, q.y, colour);
            }
            continue;
        }
        // A line here would cross the picture from side to side, so the path just breaks and
        // starts again at b.
        if (WrapsBetween(a, b)) {
            flush();
            continue;
        }
        // A repeated segment ends the piece and is skipped. A full piece is only closed: the count
        // is then 0, so a is added again below and the new piece joins the old one without a gap.
        if (facts.repeated[i] || pointCount >= PiecePoints) {
            flush();
            if (facts.repeated[i]) {
                continue;
            }
        }
        if (pointCount == 0) {
            addPoint(a);
        }
        addPoint(b);
    }
    // The last piece has no break after it to write it out. The arrowheads follow so that they lie
    // on top of the lines.
    flush();
    DrawArrows(svg, facts, view);
}

} // namespace render
