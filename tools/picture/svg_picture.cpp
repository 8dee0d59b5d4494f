// The author's picture of one run, composed of its parts (render/picture_*.h).
#include "picture/svg_picture.h"

#include "picture/picture_facts.h"
#include "picture/picture_legend.h"
#include "picture/picture_marks.h"
#include "picture/picture_path.h"
#include "picture/picture_style.h"
#include "picture/picture_view.h"
#include "picture/svg_text.h"
#include "text/text_format.h"

#include <algorithm>

namespace picture {

PictureFrame WriteSvgPicture(TextSink& out, const PictureFacts& facts, SegmentRepeats& repeats,
                             const PictureLegend& legend, const Replay& replay) {
    const double drawLeft = DrawingLeft(facts.box);
    const double legendLeft = drawLeft + DrawSize + LegendGap;
    const double width = legendLeft + LegendWidth;

    // What comes before the path and after it, made first: the picture's height is the
    // legend's.
    std::string before = "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    const double drawTop = DrawTitle(before, legend, drawLeft, width - drawLeft - Margin);
    const View view(facts.box, drawLeft, drawTop);
    DrawGrid(before, view);
    LabelPlacer placer(view.Area());
    BeginDrawing(before, view);
    DrawBand(before, facts, view);
    std::string after;
    const MarkPlaces marks = DrawMarks(after, placer, facts, view);
    after += "</g>\n";
    DrawCaptions(after, placer, facts, view, marks);
    const double legendBottom = DrawLegend(after, legend, facts, marks, legendLeft, drawTop + 10);

    const double height = std::max(drawTop + DrawSize + 30, legendBottom + 10);
    out.Write(PictureHead(width, height, legend));
    out.Write(before);
    PathWriter path(out, facts, repeats, view);
    replay(path);
    out.Write(after);
    out.Write("</svg>\n");
    return PictureFrame{width, height, view.Left(), view.Top(), view.Length(1), drawLeft, drawTop};
}

} // namespace picture
