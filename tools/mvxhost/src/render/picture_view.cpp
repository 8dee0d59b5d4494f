// The view of the picture and its grid.
#include "render/picture_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/format.h"

namespace render {
namespace {

// Rounds an eighth of the shown extent up to 1, 2, 5 or 10 times a power of ten, which gives at
// most about eight intervals. For 500 shown, rough is 62.5 and power is 10; 10, 20 and 50 are too
// small, so the spacing is 100.
double gridSpacing(double shown) {
    const double rough = shown / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

std::vector<double> gridLines(double from, double shown) {
    const double spacing = gridSpacing(shown);
    std::vector<double> lines;
    // Starts at the first multiple of the spacing that is not before the edge: from -130 with
    // spacing 50, ceil(-2.6) is -2 and the first line is at -100.
    for (double v = std::ceil(from / spacing) * spacing; v <= from + shown; v += spacing) {
        lines.push_back(v);
    }
    return lines;
}

std::string axisLabel(double value) {
    // Rounding up from just below zero gives negative zero, which would print as "-0"; the
    // comparison turns it into a plain 0.
    return format("%.0f", value == 0 ? 0.0 : value);
}

} // namespace

View::View(const ViewBox& box, double drawLeft, double drawTop)
    : drawLeft_(drawLeft), drawTop_(drawTop) {
    // The minimum of 20 keeps the scale finite when the box is a single point.
    const double extent = std::max({box.maxX - box.minX, box.maxY - box.minY, 20.0});
    const double margin = extent * 0.08;
    scale_ = std::min(DrawSize / (extent + 2 * margin), MaxZoom);
    // Taken from the final scale, because MaxZoom may show more than the box and its margins need.
    // Centring on this extent keeps a small box in the middle of the square.
    const double shown = DrawSize / scale_;
    left_ = (box.minX + box.maxX) / 2 - shown / 2;
    top_ = (box.minY + box.maxY) / 2 - shown / 2;
}

double drawingLeft(const ViewBox& box) {
    double axisWidth = 0;
    // The labels depend on the vertical range shown, which does not depend on where the drawing is
    // placed, so a view at (0, 0) can measure them before the left edge is known.
    const View probe(box, 0, 0);
    for (double y : gridLines(probe.top(), probe.shown())) {
        axisWidth = std::max(axisWidth, textWidth(axisLabel(y), AxisFont));
    }
    // The 6 is the gap that drawGrid leaves between a y label and the drawing; the two must change
    // together.
    return std::max(50.0, Margin + axisWidth + 6);
}

void drawGrid(std::string& svg, const View& view) {
    const std::vector<double> xs = gridLines(view.left(), view.shown());
    const std::vector<double> ys = gridLines(view.top(), view.shown());
    const double top = view.drawTop();
    const double left = view.drawLeft();
    svg += "<g stroke=\"#ececec\" stroke-width=\"1\">\n";
    for (double x : xs) {
        const double px = view.at(x, 0).x;
        svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", px, top, px,
                      top + DrawSize);
    }
    for (double y : ys) {
        const double py = view.at(0, y).y;
        svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", left, py,
                      left + DrawSize, py);
    }
    svg += "</g>\n<g font-size=\"10\" fill=\"#777777\">\n";
    for (double x : xs) {
        const std::string label = axisLabel(x);
        svg += format("<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                      view.at(x, 0).x - textWidth(label, AxisFont) / 2, top + DrawSize + 14,
                      label.c_str());
    }
    for (double y : ys) {
        const std::string label = axisLabel(y);
        svg += format("<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                      left - 6 - textWidth(label, AxisFont), view.at(0, y).y + 3, label.c_str());
    }
    svg += "</g>\n";
    // The frame comes after the grid so that it covers the ends of the grid lines.
    svg += format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
                  "stroke=\"#bbbbbb\"/>\n",
                  left, top, DrawSize, DrawSize);
}

void beginDrawing(std::string& svg, const View& view) {
    svg += format("<clipPath id=\"drawing\"><rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" "
                  "height=\"%.1f\"/></clipPath>\n<g clip-path=\"url(#drawing)\">\n",
                  view.drawLeft(), view.drawTop(), DrawSize, DrawSize);
}

} // namespace render
