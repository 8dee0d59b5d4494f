// The band and the path of the picture, drawn in the clipped square.
#include "picture/picture_path.h"

#include "picture/svg_number.h"
#include "text/text_format.h"

#include <algorithm>
#include <cmath>

namespace picture {
namespace {

// Turns the placed segments of a replayed run into SVG: solid polylines for the path, dashed lines
// for jumps, arrowheads on top. Step passes each pair that `pairs_` reports to Segment, which
// extends the open piece in `points_` or ends it. Finished markup gathers in `svg_` and goes to
// the sink once it reaches 64 KiB; arrowheads wait in `arrows_`. Finish must come last, as it
// writes whatever is still held.
constexpr std::size_t HandedAt = 1 << 16;

// A small arrowhead at `tip`, pointing along (dx, dy).
void DrawArrow(std::string& svg, Point tip, double dx, double dy, const char* colour) {
    const double length = std::hypot(dx, dy);
    // Without a length there is no direction, and the divisions below would give no usable
    // numbers.
    if (length == 0) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    // The base lies 9 pixels behind the tip, its corners 4.5 to each side. Pointing right at (100,
    // 50) gives corners (91, 54.5) and (91, 45.5).
    const Point back{tip.x - ux * 9, tip.y - uy * 9};
    svg +=
        Format("<path d=\"M%.1f %.1fL%.1f %.1fL%.1f %.1fz\" fill=\"%s\"/>\n", tip.x, tip.y,
               back.x - uy * 4.5, back.y + ux * 4.5, back.x + uy * 4.5, back.y - ux * 4.5, colour);
}

} // namespace

void DrawBand(std::string& svg, const PictureFacts& facts, const View& view) {
    if (!facts.spiral) {
        return;
    }
    const Readback& initial = facts.initial;
    const Point centre = view.At(initial.centreX, initial.centreY);
    // A negative radius is drawn as 0, because SVG does not allow a negative `r`.
    for (std::int32_t radius : {initial.minSpiralRadius, initial.maxSpiralRadius}) {
        svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" "
                      "stroke=\"%s\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                      centre.x, centre.y, view.Length(std::max(radius, 0)), BandColour);
    }
}

// At least 1, since Segment takes a remainder by `arrowEvery_`; 1200 placed points give 100. The
// sink, repeats and view are held by reference and must outlive the writer.
PathWriter::PathWriter(TextSink& out, const PictureFacts& facts, SegmentRepeats& repeats,
                       const View& view, const char* colour)
    : out_(out), repeats_(repeats), view_(view),
      arrowEvery_(std::max<std::size_t>(1, facts.placedCount / DirectionArrows)), colour_(colour) {}

void PathWriter::Step(const StepResult& step, scenario::StepEvent kind) {
    pairs_.Step(step, kind, [&](const PlacedPairs::Pair& pair) { Segment(pair); });
}

void PathWriter::AddPoint(const Placed& placed) {
    const Point p = view_.At(placed.x, placed.y);
    if (!points_.empty()) {
        points_ += ' ';
    }
    AppendOneDecimal(points_, p.x);
    points_ += ',';
    AppendOneDecimal(points_, p.y);
    ++pointCount_;
}

void PathWriter::EndPiece() {
    if (pointCount_ > 1) {
        svg_ += "<polyline points=\"";
        svg_ += points_;
        svg_ += Format("\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\" "
                       "stroke-linejoin=\"round\"/>\n",
                       colour_);
        Hand(false);
    }
    points_.clear();
    pointCount_ = 0;
}

void PathWriter::Hand(bool whole) {
    if (whole || svg_.size() >= HandedAt) {
        out_.Write(svg_);
        svg_.clear();
    }
}

void PathWriter::Segment(const PlacedPairs::Pair& pair) {
    const Placed& a = pair.a;
    const Placed& b = pair.b;
    // Every segment counts for the ones after it, jumps and wraps too.
    const bool repeated = !repeats_.FirstTime(SegmentKey(a, b));
    const bool wraps = WrapsBetween(a, b);
    const std::size_t i = pair.index;
    // With a spacing of 100 the arrows fall on 50, 150, 250 and so on. The first test keeps the
    // unsigned subtraction from wrapping. An arrow due on a jump or wrap is dropped, not moved.
    if (i >= arrowEvery_ / 2 && (i - arrowEvery_ / 2) % arrowEvery_ == 0 && !pair.jump && !wraps) {
        const Point p = view_.At(a.x, a.y);
        const Point q = view_.At(b.x, b.y);
        DrawArrow(arrows_, q, q.x - p.x, q.y - p.y, colour_);
    }
    if (pair.jump) {
        EndPiece();
        if (jumps_.insert(SegmentKey(a, b)).second) {
            const Point p = view_.At(a.x, a.y);
            const Point q = view_.At(b.x, b.y);
            const char* colour = pair.reset ? ResetColour : MovedCentreColour;
            svg_ += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" "
                           "stroke=\"%s\" stroke-width=\"1\" stroke-dasharray=\"3 4\"/>\n",
                           p.x, p.y, q.x, q.y, colour);
            Hand(false);
        }
        return;
    }
    if (wraps) {
        EndPiece();
        return;
    }
    // A full piece ends here but the segment is still drawn: the new piece starts again at `a`, so
    // the line shows no gap.
    if (repeated || pointCount_ >= PiecePoints) {
        EndPiece();
        if (repeated) {
            return;
        }
    }
    if (pointCount_ == 0) {
        AddPoint(a);
    }
    AddPoint(b);
}

void PathWriter::Finish() {
    EndPiece();
    // SVG paints in document order, so arrowheads added last lie over the path.
    svg_ += arrows_;
    Hand(true);
}

} // namespace picture
