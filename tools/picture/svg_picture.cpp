// The author's picture of one run, composed of its parts (picture/picture_*.h).
#include "picture/svg_picture.h"

#include "picture/picture_canvas.h"
#include "picture/picture_facts.h"
#include "picture/picture_legend.h"
#include "picture/picture_marks.h"
#include "picture/picture_path.h"
#include "picture/picture_style.h"
#include "picture/picture_view.h"
#include "picture/svg_text.h"
#include "text/text_format.h"

namespace picture {

PictureFrame WriteSvgPicture(TextSink& out, const PictureFacts& facts, SegmentRepeats& repeats,
                             const PictureLegend& legend, const Replay& replay) {
    // What comes before the path and after it, made first: the picture's height is the
    // legend's.
    std::string before;
    const PictureCanvas canvas = BeginPicture(before, facts.box, legend);
    const View& view = canvas.view;
    LabelPlacer placer(view.Area());
    DrawBand(before, facts, view);
    std::string after;
    const MarkPlaces marks = DrawMarks(after, placer, facts, view);
    after += "</g>\n";
    DrawCaptions(after, placer, facts, view, marks);
    const double legendBottom =
        DrawLegend(after, legend, facts, marks, canvas.legendLeft, view.DrawTop() + 10);
    return WritePicture(out, canvas, legend, legendBottom, before, after, [&] {
        PathWriter path(out, facts, repeats, view);
        replay(path);
    });
}

} // namespace picture
