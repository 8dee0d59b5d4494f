#pragma once
// The page every picture is laid out on: the title across the top, the drawing square under it
// on the left, the legend beside it; as tall as the taller of the drawing and the legend.

#include "picture/picture_view.h"
#include "picture/svg_picture.h"
#include "picture/text_sink.h"

#include <functional>
#include <string>

namespace picture {

struct PictureCanvas {
    View view;
    double legendLeft = 0;
    double width = 0;
};

// Lays out the picture of `box`: the white ground, the title, the grid and the opening of the
// clipped drawing go to `before`.
PictureCanvas BeginPicture(std::string& before, const ViewBox& box, const PictureLegend& legend);

// Writes the document: its head, `before`, the paths as `writePaths` writes them into `out`,
// `after` (the marks, captions and legend down to `legendBottom`) and its end.
PictureFrame WritePicture(TextSink& out, const PictureCanvas& canvas, const PictureLegend& legend,
                          double legendBottom, const std::string& before, const std::string& after,
                          const std::function<void()>& writePaths);

} // namespace picture
