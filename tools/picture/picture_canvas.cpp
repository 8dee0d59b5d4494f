// Laying out and writing a picture's document.
#include "picture/picture_canvas.h"

#include "picture/picture_legend.h"
#include "picture/picture_style.h"

#include <algorithm>

namespace picture {

PictureCanvas BeginPicture(std::string& before, const ViewBox& box, const PictureLegend& legend) {
    const double drawLeft = DrawingLeft(box);
    const double legendLeft = drawLeft + DrawSize + LegendGap;
    const double width = legendLeft + LegendWidth;
    before += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // The title's height depends on its text, so the title is drawn first and returns where the
    // drawing begins; the view cannot be made before that.
    const double drawTop = DrawTitle(before, legend, drawLeft, width - drawLeft - Margin);
    PictureCanvas canvas{View(box, drawLeft, drawTop), legendLeft, width};
    DrawGrid(before, canvas.view);
    // Comes after the grid, which thus stays outside the clipped group. The group is left open
    // here, and the caller's `after` has to close it.
    BeginDrawing(before, canvas.view);
    return canvas;
}

PictureFrame WritePicture(TextSink& out, const PictureCanvas& canvas, const PictureLegend& legend,
                          double legendBottom, const std::string& before, const std::string& after,
                          const std::function<void()>& writePaths) {
    const View& view = canvas.view;
    // Leaves 30 below the drawing and 10 below the legend. A drawing ending at 640 and a legend at
    // 700 give the larger of 670 and 710, so 710.
    const double height = std::max(view.DrawTop() + DrawSize + 30, legendBottom + 10);
    // The head states the height, so the legend must be complete before anything is written.
    out.Write(PictureHead(canvas.width, height, legend));
    out.Write(before);
    writePaths();
    out.Write(after);
    out.Write("</svg>\n");
    return PictureFrame{canvas.width,   height,          view.Left(),   view.Top(),
                        view.Length(1), view.DrawLeft(), view.DrawTop()};
}

} // namespace picture
