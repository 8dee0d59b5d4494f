#pragma once
// The picture's view: object coordinates to the drawing square, its grid and its clip.

#include "picture/picture_facts.h"
#include "picture/picture_style.h"
#include "picture/svg_text.h"

#include <string>

namespace picture {

// Object coordinates to SVG pixels: one scale both ways, y kept pointing down.
class View {
public:
    View(const ViewBox& box, double drawLeft, double drawTop);
    Point At(double x, double y) const {
        return Point{drawLeft_ + (x - left_) * scale_, drawTop_ + (y - top_) * scale_};
    }
    double Length(double objectPixels) const { return objectPixels * scale_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Shown() const { return DrawSize / scale_; }
    double DrawLeft() const { return drawLeft_; }
    double DrawTop() const { return drawTop_; }
    Box Area() const { return Box{drawLeft_, drawTop_, drawLeft_ + DrawSize, drawTop_ + DrawSize}; }

private:
    double drawLeft_;
    double drawTop_;
    double scale_ = 1;
    double left_ = 0;
    double top_ = 0;
};

// The drawing's left edge: the margin holds the y axis's widest label.
double DrawingLeft(const ViewBox& box);

void DrawGrid(std::string& svg, const View& view);

// Opens the group clipped to the drawing square; the caller closes it with "</g>".
void BeginDrawing(std::string& svg, const View& view);

} // namespace picture
