// The view of the picture and its grid.
#include "picture/picture_view.h"

#include "text/text_format.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace picture {
namespace {

// Fits a box of object coordinates into the fixed drawing square and draws the labelled grid
// around it. The View constructor settles one scale and the object coordinates of the top left
// corner, and the grid functions work from those. DrawingLeft comes before the final View, because
// its result is that view's left edge.
double GridSpacing(double shown) {
    const double rough = shown / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Picks the first of 1, 2, 5 or 10 times the power of ten that reaches an eighth of the width.
    // For 600 shown, 75 is wanted and 100 is taken.
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

std::vector<double> GridLines(double from, double shown) {
    const double spacing = GridSpacing(shown);
    std::vector<double> lines;
    // Starts at the first multiple of the spacing inside the view: from -37.5 with spacing 10,
    // that is -30.
    for (double v = std::ceil(from / spacing) * spacing; v <= from + shown; v += spacing) {
        lines.push_back(v);
    }
    return lines;
}

std::string AxisLabel(double value) {
    // Rounding up from just below zero can give negative zero, which would print as "-0"; it
    // compares equal to 0 and is replaced.
    return Format("%.0f", value == 0 ? 0.0 : value);
}

} // namespace

View::View(const ViewBox& box, double drawLeft, double drawTop)
    : drawLeft_(drawLeft), drawTop_(drawTop) {
    // The floor of 20 keeps a box of a single point from giving a zero extent to divide by.
    const double extent = std::max({box.maxX - box.minX, box.maxY - box.minY, 20.0});
    const double margin = extent * 0.08;
    // A box 100 by 50 has extent 100 and margin 8, so 116 object pixels fill the 600 and the scale
    // is about 5.17.
    scale_ = std::min(DrawSize / (extent + 2 * margin), MaxZoom);
    const double shown = DrawSize / scale_;
    // Centres the box both ways, so the shorter side gets the spare room.
    left_ = (box.minX + box.maxX) / 2 - shown / 2;
    top_ = (box.minY + box.maxY) / 2 - shown / 2;
}

double DrawingLeft(const ViewBox& box) {
    double axisWidth = 0;
    // Top and Shown do not depend on where the square is placed, so a view at (0, 0) gives the
    // same labels as the final one.
    const View probe(box, 0, 0);
    for (double y : GridLines(probe.Top(), probe.Shown())) {
        axisWidth = std::max(axisWidth, TextWidth(AxisLabel(y), AxisFont));
    }
    return std::max(50.0, Margin + axisWidth + 6);
}

void DrawGrid(std::string& svg, const View& view) {
    const std::vector<double> xs = GridLines(view.Left(), view.Shown());
    const std::vector<double> ys = GridLines(view.Top(), view.Shown());
    const double top = view.DrawTop();
    const double left = view.DrawLeft();
    svg += "<g stroke=\"#ececec\" stroke-width=\"1\">\n";
    for (double x : xs) {
        const double px = view.At(x, 0).x;
        svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", px, top, px,
                      top + DrawSize);
    }
    for (double y : ys) {
        const double py = view.At(0, y).y;
        svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", left, py,
                      left + DrawSize, py);
    }
    svg += "</g>\n<g font-size=\"10\" fill=\"#777777\">\n";
    for (double x : xs) {
        const std::string label = AxisLabel(x);
        svg += Format("<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                      view.At(x, 0).x - TextWidth(label, AxisFont) / 2, top + DrawSize + 14,
                      label.c_str());
    }
    for (double y : ys) {
        const std::string label = AxisLabel(y);
        // Ends each label 6 pixels left of the square, the same gap DrawingLeft allows for.
        svg += Format("<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                      left - 6 - TextWidth(label, AxisFont), view.At(0, y).y + 3, label.c_str());
    }
    svg += "</g>\n";
    svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
                  "stroke=\"#bbbbbb\"/>\n",
                  left, top, DrawSize, DrawSize);
}

void BeginDrawing(std::string& svg, const View& view) {
    svg += Format("<clipPath id=\"drawing\"><rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" "
                  "height=\"%.1f\"/></clipPath>\n<g clip-path=\"url(#drawing)\">\n",
                  view.DrawLeft(), view.DrawTop(), DrawSize, DrawSize);
}

} // namespace picture
