// The author's picture of one run, composed of its parts (render/picture_*.h).
#include "render/svg_picture.h"

#include "render/format.h"
#include "render/picture_facts.h"
#include "render/picture_legend.h"
#include "render/picture_marks.h"
#include "render/picture_path.h"
#include "render/picture_style.h"
#include "render/picture_view.h"
#include "render/svg_text.h"

#include <algorithm>

namespace render {

std::string SvgPicture(const run::Trajectory& trajectory,
                       const std::vector<run::MovementEvent>& events, const PictureLegend& legend) {
    // The facts refer to the trajectory and the events rather than copying them, so both must
    // outlive this object.
    const PictureFacts facts = FindPictureFacts(trajectory, events);
    // The horizontal layout comes first: the width of the y labels sets the left edge, and the
    // legend and the total width follow from it.
    const double drawLeft = DrawingLeft(facts.box);
    const double legendLeft = drawLeft + DrawSize + LegendGap;
    const double width = legendLeft + LegendWidth;

    // The body is built before the svg element that encloses it, because the height is known only
    // once the legend has been drawn.
    std::string body = "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    // The title decides where the drawing starts, so the view can only be made after it.
    const double drawTop = DrawTitle(body, legend, drawLeft, width - drawLeft - Margin);
    const View view(facts.box, drawLeft, drawTop);
    DrawGrid(body, view);
    LabelPlacer placer(view.Area());
    BeginDrawing(body, view);
    DrawBand(body, facts, view);
    DrawPath(body, facts, view);
    const MarkPlaces marks = DrawMarks(body, placer, facts, view);
    // Closes the clipped group that BeginDrawing opened. The captions and the legend come after it
    // so that they are not cut off at the square's edge.
    body += "</g>\n";
    DrawCaptions(body, placer, facts, view, marks);
    const double legendBottom = DrawLegend(body, legend, facts, marks, legendLeft, drawTop + 10);

    // The 30 pixels below the square leave room for the x labels, whose baseline is 14 below it; a
    // longer legend makes the picture taller.
    const double height = std::max(drawTop + DrawSize + 30, legendBottom + 10);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                  "viewBox=\"0 0 %.0f %.0f\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n",
                  width, height, width, height);
    svg += Format("<title>%s</title>\n", Escaped(legend.title + ": " + legend.subtitle).c_str());
    svg += body;
    svg += "</svg>\n";
    return svg;
}

} // namespace render
