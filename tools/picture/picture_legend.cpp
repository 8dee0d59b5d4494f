// The title and the legend of the picture.
#include "picture/picture_legend.h"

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

std::string Pair(std::int32_t x, std::int32_t y) {
    return Format("(%d, %d)", static_cast<int>(x), static_cast<int>(y));
}

void WriteSettings(LegendWriter& text, const PictureLegend& legend, const PictureFacts& facts) {
    text.Heading("Settings");
    for (const auto& [name, value] : legend.settings) {
        text.Line(name + " " + value);
    }
    if (!facts.spiral) {
        text.Line("The spiral is off (spiralVelocity 0): the radius stays, and the band is not "
                  "drawn.",
                  NoteColour);
    }
    if (!legend.warnings.empty()) {
        text.Heading("Warnings");
        for (const std::string& warning : legend.warnings) {
            text.Line(warning, WarningColour);
        }
    }
    if (!legend.actions.empty()) {
        text.Heading(facts.controls ? "Events (A1, A2, ... on the path)"
                                    : "Actions (A1, A2, ... on the path)");
        for (std::size_t i = 0; i < legend.actions.size(); ++i) {
            text.Line(Format("A%u %s", static_cast<unsigned>(i + 1), legend.actions[i].c_str()));
        }
    }
}

void WriteWhatHappened(LegendWriter& text, const PictureLegend& legend, const PictureFacts& facts) {
    const Readback& initial = facts.initial;
    const std::vector<CentreChange>& centres = facts.centres;
    const std::vector<MovementEvent>& events = facts.listed;
    text.Heading("What happened");
    const std::size_t moved = facts.placedCount;
    text.Line(Format("%u of %u steps moved the object", static_cast<unsigned>(moved),
                     static_cast<unsigned>(facts.steps)));
    text.Line("centre " + Pair(initial.centreX, initial.centreY));
    for (std::size_t i = 1; i < centres.size(); ++i) {
        text.Line(Format("centre moved to %s before step %u",
                         Pair(centres[i].x, centres[i].y).c_str(),
                         static_cast<unsigned>(centres[i].step)),
                  MovedCentreColour);
    }
    if (facts.centreCount > centres.size()) {
        text.Line(Format("and %u more centres",
                         static_cast<unsigned>(facts.centreCount - centres.size())));
    }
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
    if (facts.eventCount > ListedEvents) {
        text.Line(Format("and %u more", static_cast<unsigned>(facts.eventCount - ListedEvents)));
    }
}

void WriteNotes(LegendWriter& text, const PictureFacts& facts) {
    const Readback& initial = facts.initial;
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

void WriteKey(LegendWriter& text, std::string& svg, const PictureFacts& facts,
              const MarkPlaces& marks) {
    text.Heading("Key");
    if (facts.placedCount != 0) {
        text.Key("path, one point per step", [&](Point p) {
            svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" "
                          "stroke=\"%s\" stroke-width=\"2\"/>\n",
                          p.x - 9, p.y, p.x + 9, p.y, PathColour);
        });
        text.Key("start point; hollow: last point", [&](Point p) {
            svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6\" fill=\"%s\"/>\n", p.x, p.y,
                          StartColour);
        });
        if (!facts.tickPlaces.empty()) {
            text.Key(TickKey(facts), [&](Point p) { DrawTick(svg, p, PathColour); });
        }
    }
    text.Key("centre", [&](Point p) { DrawCross(svg, p, 7, CentreColour); });
    if (facts.centres.size() > 1) {
        text.Key(facts.controls ? "centre moved by an action or a control"
                                : "centre moved by an action",
                 [&](Point p) { DrawCross(svg, p, 7, MovedCentreColour); });
        text.Key("the jump the move of the centre makes", [&](Point p) {
            svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                          "stroke-width=\"1\" stroke-dasharray=\"3 4\"/>\n",
                          p.x - 9, p.y, p.x + 9, p.y, MovedCentreColour);
        });
    }
    if (facts.spiral) {
        text.Key("spiral band: min and max spiral radius", [&](Point p) {
            svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                          "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                          p.x - 9, p.y, p.x + 9, p.y, BandColour);
        });
    }
    if (!marks.actions.empty()) {
        text.Key(facts.controls ? "action or control applied before that step's move"
                                : "action applied before that step's move",
                 [&](Point p) {
                     svg += Format(
                         "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"white\" stroke=\"%s\" "
                         "stroke-width=\"2.5\"/>\n",
                         p.x, p.y, ActionColour);
                 });
    }
    // Only the kinds of marker the picture holds; both reversals share one.
    const struct {
        scenario::StepEvent kind;
        const char* caption;
    } markerKeys[] = {{scenario::StepEvent::Stopped, "stopped"},
                      {scenario::StepEvent::Reset, "reset: jumps back to the start"},
                      {scenario::StepEvent::SpiralReversed, "reversed: turns back"}};
    for (const auto& entry : markerKeys) {
        const bool shown =
            std::any_of(facts.markers.begin(), facts.markers.end(), [&](const auto& event) {
                return ColourOf(event.kind) == ColourOf(entry.kind);
            });
        if (shown) {
            text.Key(entry.caption, [&](Point p) { DrawMarker(svg, entry.kind, p); });
        }
    }
    text.Line("x grows to the right and y downwards, as on the game screen; units are pixels. "
              "A positive angular velocity turns anticlockwise.",
              NoteColour, 0, NoteFont);
}

} // namespace

std::string PictureHead(double width, double height, const PictureLegend& legend) {
    std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    head += Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                   "viewBox=\"0 0 %.0f %.0f\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n",
                   width, height, width, height);
    head +=
        Format("<title>%s</title>\n", XmlEscaped(legend.title + ": " + legend.subtitle).c_str());
    head += "<metadata id=\"scenario-link\">" +
            XmlEscaped(std::string(PageFileName) + "?" + legend.link) + "</metadata>\n";
    return head;
}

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

double DrawLegend(std::string& svg, const PictureLegend& legend, const PictureFacts& facts,
                  const MarkPlaces& marks, double left, double top) {
    svg += "<g font-size=\"13\">\n";
    LegendWriter text(svg, left, top);
    WriteSettings(text, legend, facts);
    WriteWhatHappened(text, legend, facts);
    WriteNotes(text, facts);
    WriteKey(text, svg, facts, marks);
    svg += "</g>\n";
    return text.Y();
}

} // namespace picture
