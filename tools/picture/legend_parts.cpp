// The legend's parts shared by the pictures of one object and of several.
#include "picture/legend_parts.h"

#include "picture/picture_marks.h"
#include "text/text_format.h"

#include <algorithm>
#include <cstddef>

namespace picture {

std::string Pair(std::int32_t x, std::int32_t y) {
    return Format("(%d, %d)", static_cast<int>(x), static_cast<int>(y));
}

void WriteSettings(LegendWriter& text, const PictureLegend& legend, bool spiral) {
    text.Heading("Settings");
    for (const auto& [name, value] : legend.settings) {
        text.Line(name + " " + value);
    }
    // The caller decides what counts as spiralling, since `legend` holds the settings only as
    // text. For several objects it passes true if any of them spirals.
    if (!spiral) {
        text.Line("The spiral is off (spiralVelocity 0): the radius stays, and the band is not "
                  "drawn.",
                  NoteColour);
    }
}

void WriteWarnings(LegendWriter& text, const PictureLegend& legend) {
    // The heading is inside the test, so a run without warnings leaves no gap in the legend.
    if (!legend.warnings.empty()) {
        text.Heading("Warnings");
        for (const std::string& warning : legend.warnings) {
            text.Line(warning, WarningColour);
        }
    }
}

// `controls` chooses only the word in the heading; the lines are the same either way.
void WriteActions(LegendWriter& text, const PictureLegend& legend, bool controls,
                  const char* where) {
    if (!legend.actions.empty()) {
        text.Heading(std::string(controls ? "Events" : "Actions") + " (A1, A2, ... on the " +
                     where + ")");
        for (std::size_t i = 0; i < legend.actions.size(); ++i) {
            // The number is the place in the list plus one, so `actions[0]` is A1. The marks on
            // the path are numbered apart from this, so both must keep the same order.
            text.Line(Format("A%u %s", static_cast<unsigned>(i + 1), legend.actions[i].c_str()));
        }
    }
}

// LegendWriter's Key gives a point 10 right of the legend's edge and starts the words at 28. The
// line covers 1 to 19, which leaves 9 free before the text; a wider symbol would eat into that
// gap.
void DrawPathSwatch(std::string& svg, Point p) {
    svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" "
                  "stroke=\"%s\" stroke-width=\"2\"/>\n",
                  p.x - 9, p.y, p.x + 9, p.y, PathColour);
}

void DrawStartSwatch(std::string& svg, Point p, const char* colour) {
    svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6\" fill=\"%s\"/>\n", p.x, p.y, colour);
}

void DrawJumpSwatch(std::string& svg, Point p) {
    svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                  "stroke-width=\"1\" stroke-dasharray=\"3 4\"/>\n",
                  p.x - 9, p.y, p.x + 9, p.y, MovedCentreColour);
}

void DrawBandSwatch(std::string& svg, Point p) {
    svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                  "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                  p.x - 9, p.y, p.x + 9, p.y, BandColour);
}

void DrawActionSwatch(std::string& svg, Point p) {
    svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"white\" stroke=\"%s\" "
                  "stroke-width=\"2.5\"/>\n",
                  p.x, p.y, ActionColour);
}

void WriteMarkerKeys(LegendWriter& text, std::string& svg,
                     const std::vector<const PictureFacts*>& pictures) {
    // The order of this table is the order of the entries in the key.
    const struct {
        scenario::StepEvent kind;
        const char* caption;
    } markerKeys[] = {{scenario::StepEvent::Stopped, "stopped"},
                      {scenario::StepEvent::Reset, "reset: jumps back to the start"},
                      {scenario::StepEvent::SpiralReversed, "reversed: turns back"}};
    for (const auto& entry : markerKeys) {
        const bool shown =
            std::any_of(pictures.begin(), pictures.end(), [&](const PictureFacts* facts) {
                return std::any_of(facts->markers.begin(), facts->markers.end(),
                                   [&](const MovementEvent& event) {
                                       // Markers are matched by colour, not by kind, so kinds
                                       // drawn in one colour share an entry. A new row whose
                                       // colour is already in the table would therefore show up
                                       // together with the old one, even if only one of the kinds
                                       // occurred.
                                       return ColourOf(event.kind) == ColourOf(entry.kind);
                                   });
            });
        if (shown) {
            // Draws the table's kind, not that of the event found. Key runs the function before it
            // returns, so holding `entry` by reference is enough.
            text.Key(entry.caption, [&](Point p) { DrawMarker(svg, entry.kind, p); });
        }
    }
}

void WriteAxesNote(LegendWriter& text) {
    // An indent of 0 lines the note up with the headings, not with the lines under them.
    text.Line("x grows to the right and y downwards, as on the game screen; units are pixels. "
              "A positive angular velocity turns anticlockwise.",
              NoteColour, 0, NoteFont);
}

} // namespace picture
