// The title and the legend of the picture.
#include "picture/picture_legend.h"

#include "picture/legend_parts.h"
#include "picture/legend_writer.h"
#include "text/text_format.h"
#include "units/angular_velocity.h"
#include "units/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picture {
namespace {

// Reads the capped lists in the facts for the single lines and the full counts beside them for the
// "more" lines, so the lists and the counts have to come from the same finished run.
void WriteWhatHappened(LegendWriter& text, const PictureLegend& legend, const PictureFacts& facts) {
    const Readback& initial = facts.initial;
    const std::vector<CentreChange>& centres = facts.centres;
    const std::vector<MovementEvent>& events = facts.listed;
    text.Heading("What happened");
    const std::size_t moved = facts.placedCount;
    text.Line(Format("%u of %u steps moved the object", static_cast<unsigned>(moved),
                     static_cast<unsigned>(facts.steps)));
    text.Line("centre " + Pair(initial.centreX, initial.centreY));
    // Starts at 1 because entry 0 is the initial centre, printed just above.
    for (std::size_t i = 1; i < centres.size(); ++i) {
        // The strings that Pair returns live until the whole call ends, so their c_str() pointers
        // stay valid while Format reads them.
        text.Line(Format("centre moved to %s before step %u",
                         Pair(centres[i].x, centres[i].y).c_str(),
                         static_cast<unsigned>(centres[i].step)),
                  MovedCentreColour);
    }
    // The test also keeps the unsigned subtraction from going below zero. With 12 centres counted
    // and 9 kept, the line says 3 more.
    if (facts.centreCount > centres.size()) {
        text.Line(Format("and %u more centres",
                         static_cast<unsigned>(facts.centreCount - centres.size())));
    }
    // Tested before `moved`, which is 0 for a run without steps as well; the other way round, such
    // a run would be said never to have moved.
    if (facts.steps == 0) {
        text.Line("No step was run (--steps 0).", NoteColour);
    } else if (moved == 0) {
        text.Line("It never moved: " + legend.neverMoved + ".", NoteColour);
    } else {
        text.Line(Format("start %s at step %u", Pair(facts.first.x, facts.first.y).c_str(),
                         static_cast<unsigned>(facts.first.step)),
                  StartColour);
        text.Line(Format("last point %s at step %u", Pair(facts.last.x, facts.last.y).c_str(),
                         static_cast<unsigned>(facts.last.step)));
    }
    for (std::size_t i = 0; i < events.size() && i < ListedEvents; ++i) {
        text.Line(Format("step %u: %s at %s", static_cast<unsigned>(events[i].step),
                         scenario::Describe(events[i].kind),
                         Pair(events[i].x, events[i].y).c_str()),
                  ColourOf(events[i].kind));
    }
    // `eventCount` includes the events that the gatherer no longer listed, so this tells how many
    // lines were left out.
    if (facts.eventCount > ListedEvents) {
        text.Line(Format("and %u more", static_cast<unsigned>(facts.eventCount - ListedEvents)));
    }
}

void WriteNotes(LegendWriter& text, const PictureFacts& facts) {
    const Readback& initial = facts.initial;
    // The number shown drops the sign, while ApparentMotion gets it, as the direction depends on
    // it: a turn of -200.4 gives 200 for the text and -200 for the motion.
    if (facts.fast) {
        text.Line("A step turns about " + units::Decimal(std::round(std::fabs(facts.turn))) +
                      " degrees, more than half a turn: the object " +
                      units::ApparentMotion(std::round(facts.turn)) +
                      ", and the arrows show that apparent motion. The numbers along the path "
                      "give the order of the first steps.",
                  NoteColour);
    }
    if (facts.fitted) {
        text.Line(Format("The view is fitted to the path: the spiral band (%d to %d) is much "
                         "larger, and only its parts inside the view are drawn.",
                         static_cast<int>(initial.minSpiralRadius),
                         static_cast<int>(initial.maxSpiralRadius)),
                  NoteColour);
    }
    if (facts.wrapped) {
        text.Line("The position wrapped at the 16-bit limit; the path breaks where it jumps "
                  "across.",
                  NoteColour);
    }
}

// Gives a symbol a line just when the picture has it, so each condition here has to match the one
// under which the mark is drawn. The callbacks append the swatches to the same `svg` that the
// writer was built on.
void WriteKey(LegendWriter& text, std::string& svg, const PictureFacts& facts,
              const MarkPlaces& marks) {
    text.Heading("Key");
    if (facts.placedCount != 0) {
        text.Key("path, one point per step", [&](Point p) { DrawPathSwatch(svg, p); });
        text.Key("start point; hollow: last point",
                 [&](Point p) { DrawStartSwatch(svg, p, StartColour); });
        // Tick places are recorded for placed steps alone, so this test can sit inside the one for
        // a path.
        if (!facts.tickPlaces.empty()) {
            text.Key(TickKey(facts), [&](Point p) { DrawTick(svg, p, PathColour); });
        }
    }
    text.Key("centre", [&](Point p) { DrawCross(svg, p, 7, CentreColour); });
    // The initial centre is one entry, so more than one means that the centre moved.
    if (facts.centres.size() > 1) {
        text.Key(facts.controls ? "centre moved by an action or a control"
                                : "centre moved by an action",
                 [&](Point p) { DrawCross(svg, p, 7, MovedCentreColour); });
        text.Key("the jump the move of the centre makes", [&](Point p) { DrawJumpSwatch(svg, p); });
    }
    if (facts.spiral) {
        text.Key("spiral band: min and max spiral radius",
                 [&](Point p) { DrawBandSwatch(svg, p); });
    }
    // DrawActionMarks records a point for each applied event, even one with no place of its own,
    // so this is empty just when no event was applied.
    if (!marks.actions.empty()) {
        text.Key(facts.controls ? "action or control applied before that step's move"
                                : "action applied before that step's move",
                 [&](Point p) { DrawActionSwatch(svg, p); });
    }
    WriteMarkerKeys(text, svg, {&facts});
    WriteAxesNote(text);
}

} // namespace

// Leaves the svg element open: the caller appends the drawing and the closing tag. The size and
// the viewBox get the same rounded numbers, so one drawing unit is one pixel at the natural size.
std::string PictureHead(double width, double height, const PictureLegend& legend) {
    std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    head += Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                   "viewBox=\"0 0 %.0f %.0f\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n",
                   width, height, width, height);
    head +=
        Format("<title>%s</title>\n", XmlEscaped(legend.title + ": " + legend.subtitle).c_str());
    // Escaped as a whole, because an ampersand between the link's parameters would make the XML
    // malformed.
    head += "<metadata id=\"scenario-link\">" +
            XmlEscaped(std::string(PageFileName) + "?" + legend.link) + "</metadata>\n";
    return head;
}

// Moves a baseline down line by line. One title line and one subtitle line go at 28 and 46, and
// the result is 68; a second title line pushes the subtitle to 70 and the result to 92. The wrap
// is measured with TitleFont and SubtitleFont while the sizes 20 and 12 are written out here, so
// they have to change together.
double DrawTitle(std::string& svg, const PictureLegend& legend, double left, double textRoom) {
    double headY = 28;
    for (const std::string& line : WrapText(legend.title, TitleFont, textRoom, true)) {
        svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"20\" font-weight=\"bold\">%s"
                      "</text>\n",
                      left, headY, XmlEscaped(line).c_str());
        headY += 24;
    }
    headY -= 6;
    for (const std::string& line : WrapText(legend.subtitle, SubtitleFont, textRoom)) {
        svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"12\" fill=\"%s\">%s</text>\n", left,
                      headY, NoteColour, XmlEscaped(line).c_str());
        headY += 16;
    }
    return headY + 6;
}

// Needs the `marks` that DrawMarks returned for the same facts. The sections share one writer,
// which carries the position on from one to the next, so the order of the calls is the order on
// the page and Y() is read after the last of them.
double DrawLegend(std::string& svg, const PictureLegend& legend, const PictureFacts& facts,
                  const MarkPlaces& marks, double left, double top) {
    svg += "<g font-size=\"13\">\n";
    LegendWriter text(svg, left, top);
    WriteSettings(text, legend, facts.spiral);
    WriteWarnings(text, legend);
    WriteActions(text, legend, facts.controls, "path");
    WriteWhatHappened(text, legend, facts);
    WriteNotes(text, facts);
    WriteKey(text, svg, facts, marks);
    svg += "</g>\n";
    return text.Y();
}

} // namespace picture
