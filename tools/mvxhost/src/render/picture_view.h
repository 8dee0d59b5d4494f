#pragma once
// The picture's view: object coordinates to the drawing square, its grid and its clip.

#include <string>

#include "render/picture_facts.h"
#include "render/picture_style.h"
#include "render/svg_text.h"

namespace render {

// Object coordinates to SVG pixels: one scale both ways, y kept pointing down.
class View {
public:
    View(const ViewBox& box, double drawLeft, double drawTop);
    Point at(double x, double y) const {
        return Point{drawLeft_ + (x - left_) * scale_, drawTop_ + (y - top_) * scale_};
    }
    double length(double objectPixels) const { return objectPixels * scale_; }
    double left() const { return left_; }
    double top() const { return top_; }
    double shown() const { return DrawSize / scale_; }
    double drawLeft() const { return drawLeft_; }
    double drawTop() const { return drawTop_; }
    Box area() const { return Box{drawLeft_, drawTop_, drawLeft_ + DrawSize, drawTop_ + DrawSize}; }

private:
    double drawLeft_;
    double drawTop_;
    double scale_ = 1;
    double left_ = 0;
    double top_ = 0;
};

// The drawing's left edge: the margin holds the y axis's widest label.
double drawingLeft(const ViewBox& box);

void drawGrid(std::string& svg, const View& view);

// Opens the group clipped to the drawing square; the caller closes it with "</g>".
void beginDrawing(std::string& svg, const View& view);

} // namespace render
