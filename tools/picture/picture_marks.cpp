// The marks and captions of the picture.
#include "picture/picture_marks.h"

#include "text/text_format.h"
#include "units/decimal.h"
#include "units/frames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace picture {
namespace {

// `number` counts from 1, so that the data-action attribute matches the A1, A2 captions.
void DrawActionMarker(std::string& svg, Point p, std::size_t number) {
    svg += Format("<circle class=\"action-marker\" data-action=\"A%u\" cx=\"%.1f\" cy=\"%.1f\" "
                  "r=\"5\" fill=\"white\" stroke=\"%s\" stroke-width=\"2.5\"/>\n",
                  static_cast<unsigned>(number), p.x, p.y, ActionColour);
}

} // namespace

// `half` is the distance from the middle to a side: 6 about (10, 20) gives the box from (4, 14) to
// (16, 26).
Box Around(Point p, double half) {
    return Box{p.x - half, p.y - half, p.x + half, p.y + half};
}

// Place answers whether there is room and sets `left` and `baseline`; without room nothing is
// added to `svg`. The paint-order attribute puts the white stroke under the letters, which it
// would otherwise eat into.
bool DrawCaption(std::string& svg, LabelPlacer& placer, Point p, double gap,
                 const std::string& text, const char* colour, const char* role) {
    double left = 0;
    double baseline = 0;
    if (!placer.Place(p.x, p.y, gap, text, CaptionFont, left, baseline)) {
        return false;
    }
    svg += Format("<text class=\"%s\" x=\"%.1f\" y=\"%.1f\" font-size=\"11\" fill=\"%s\" "
                  "stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\">%s</text>\n",
                  role, left, baseline, colour, XmlEscaped(text).c_str());
    return true;
}

void DrawLastPoint(std::string& svg, LabelPlacer& placer, Point p, const char* colour) {
    svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"white\" "
                  "stroke=\"%s\" stroke-width=\"2\"/>\n",
                  p.x, p.y, colour);
    // Radius 5 and half of the stroke width of 2 make 6, the circle's outer edge.
    placer.Take(Around(p, 6));
}

void DrawEventMarkers(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                      const View& view,
                      std::vector<std::pair<Point, const MovementEvent*>>& events) {
    for (const MovementEvent& event : facts.markers) {
        const Point p = view.At(event.x, event.y);
        DrawMarker(svg, event.kind, p);
        placer.Take(Around(p, 7));
        // Keeps a pointer into `facts.markers`, so the facts must outlive `events` and the vector
        // must not change meanwhile.
        events.emplace_back(p, &event);
    }
}

void DrawActionMarks(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                     const View& view, std::vector<Point>& actions) {
    for (const std::optional<Placed>& place : facts.actionPlaces) {
        // A place is empty when no step had moved the object by then; the initial centre stands
        // for it.
        const Point p = place ? view.At(place->x, place->y)
                              : view.At(facts.initial.centreX, facts.initial.centreY);
        // Added before it is drawn, so that the new size is its number: the first gets A1, and
        // after two earlier ones the next gets A3.
        actions.push_back(p);
        DrawActionMarker(svg, p, actions.size());
        placer.Take(Around(p, 6));
    }
}

int DrawEventCaptions(std::string& svg, LabelPlacer& placer,
                      const std::vector<std::pair<Point, const MovementEvent*>>& events,
                      int labelled) {
    for (const auto& [p, event] : events) {
        // The limit is tested first, because DrawCaption draws as soon as it finds room. A caption
        // that finds none isn't counted, so a later event can use its turn.
        if (labelled < LabelledEvents &&
            DrawCaption(svg, placer, p, 9, Format("step %u", static_cast<unsigned>(event->step)),
                        ColourOf(event->kind), "caption")) {
            ++labelled;
        }
    }
    return labelled;
}

// The index plus one is the number DrawActionMarks gave the same point, so the list must be passed
// in its original order.
void DrawActionCaptions(std::string& svg, LabelPlacer& placer, const std::vector<Point>& actions) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        DrawCaption(svg, placer, actions[i], 8, Format("A%u", static_cast<unsigned>(i + 1)),
                    ActionColour, "caption");
    }
}

void DrawTick(std::string& svg, Point p, const char* colour) {
    svg += Format("<circle class=\"tick\" cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"%s\" "
                  "stroke=\"white\" stroke-width=\"1\"/>\n",
                  p.x, p.y, colour);
}

void DrawTicks(std::string& svg, const PictureFacts& facts, const View& view, const char* colour) {
    for (const Placed& tick : facts.tickPlaces) {
        DrawTick(svg, view.At(tick.x, tick.y), colour);
    }
}

void DrawTickCaptions(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                      const View& view, const char* colour) {
    const std::size_t count = facts.tickPlaces.size();
    // Division rounded up, so that at most LabelledTicks captions are tried. If the limit were 10,
    // 25 ticks would give (25 + 9) / 10 = 3, and the ticks at index 2, 5 and so on to 23 get a
    // time, 8 in all. The maximum keeps the spacing at 1 for an empty list, so that `every - 1`
    // doesn't wrap below zero.
    const std::size_t every = std::max<std::size_t>(1, (count + LabelledTicks - 1) /
                                                           static_cast<std::size_t>(LabelledTicks));
    for (std::size_t i = every - 1; i < count; i += every) {
        const Placed& tick = facts.tickPlaces[i];
        const double seconds = units::StepsToSeconds(tick.step, facts.ticks.framesPerSecond);
        DrawCaption(svg, placer, view.At(tick.x, tick.y), 5, units::Decimal(seconds, 2) + " s",
                    colour, "tick-time");
    }
}

std::string TickKey(const PictureFacts& facts) {
    const TickPlan& ticks = facts.ticks;
    std::string key = "time tick every " +
                      units::Seconds(units::StepsToSeconds(ticks.every, ticks.framesPerSecond)) +
                      " (" + units::Amount(std::to_string(ticks.every), "step", "steps") + " at " +
                      units::FramesPerSecondText(ticks.framesPerSecond) + ")";
    // Tells the reader why the ticks end before the path does.
    if (facts.ticksCut) {
        key += Format("; the first %u are drawn", static_cast<unsigned>(MostTicks));
    }
    return key;
}

// `size` is the length of each arm from the middle, so the cross is twice that wide and high.
void DrawCross(std::string& svg, Point p, double size, const char* colour) {
    svg += Format("<path d=\"M%.1f %.1fL%.1f %.1fM%.1f %.1fL%.1f %.1f\" stroke=\"%s\" "
                  "stroke-width=\"2\"/>\n",
                  p.x - size, p.y, p.x + size, p.y, p.x, p.y - size, p.x, p.y + size, colour);
}

// The shapes are centred on `p` and reach at most 7 from it on each side, which is the square
// DrawEventMarkers reserves; a larger shape needs a larger square there.
void DrawMarker(std::string& svg, scenario::StepEvent kind, Point p) {
    const char* colour = ColourOf(kind);
    switch (kind) {
    case scenario::StepEvent::Stopped:
        svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"12\" height=\"12\" fill=\"%s\" "
                      "stroke=\"white\"/>\n",
                      p.x - 6, p.y - 6, colour);
        break;
    case scenario::StepEvent::Reset:
        svg += Format("<path d=\"M%.1f %.1fl7 7l-7 7l-7 -7z\" fill=\"%s\" stroke=\"white\"/>\n",
                      p.x, p.y - 7, colour);
        break;
    // Takes in whatever kind has no case of its own, so a new kind is drawn as this triangle until
    // it gets one.
    default:
        svg += Format("<path d=\"M%.1f %.1fl7 12h-14z\" fill=\"%s\" stroke=\"white\"/>\n", p.x,
                      p.y - 7, colour);
    }
}

// SVG paints in document order, so a later mark covers an earlier one: the ticks lie lowest and
// the action markers on top. Must run before DrawCaptions with the same placer, since the squares
// taken here are what keeps the captions off the marks.
MarkPlaces DrawMarks(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                     const View& view) {
    const Readback& initial = facts.initial;
    // The start stays at (0, 0) when no step moved the object, so test `placedCount` before using
    // it, as DrawCaptions does.
    MarkPlaces marks{view.At(initial.centreX, initial.centreY), Point{0, 0}, {}, {}};
    DrawTicks(svg, facts, view, PathColour);
    DrawCross(svg, marks.centre, 8, CentreColour);
    placer.Take(Around(marks.centre, 8));
    for (std::size_t i = 1; i < facts.centres.size(); ++i) {
        const Point p = view.At(facts.centres[i].x, facts.centres[i].y);
        DrawCross(svg, p, 7, MovedCentreColour);
        placer.Take(Around(p, 7));
    }
    if (facts.placedCount != 0) {
        marks.start = view.At(facts.first.x, facts.first.y);
        const Point end = view.At(facts.last.x, facts.last.y);
        // With a single placed step the first and the last point are the same, and the start
        // circle alone marks it.
        if (facts.placedCount > 1) {
            DrawLastPoint(svg, placer, end, PathColour);
        }
        svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6\" fill=\"%s\" stroke=\"white\"/>\n",
                      marks.start.x, marks.start.y, StartColour);
        placer.Take(Around(marks.start, 7));
    }
    DrawEventMarkers(svg, placer, facts, view, marks.events);
    DrawActionMarks(svg, placer, facts, view, marks.actions);
    return marks;
}

// The placer gives room to whoever asks first, so the order of the calls is the order of
// importance: moving a block up lets its captions push out those after it. `view` must be the one
// the marks were placed with.
void DrawCaptions(std::string& svg, LabelPlacer& placer, const PictureFacts& facts,
                  const View& view, const MarkPlaces& marks) {
    const Readback& initial = facts.initial;
    if (facts.spiral) {
        const std::int32_t radii[] = {initial.minSpiralRadius, initial.maxSpiralRadius};
        const char* const names[] = {"min", "max"};
        for (int i = 0; i < 2; ++i) {
            // A negative radius becomes 0 and then fails the test for 12 below, so it gets no
            // caption.
            const double r = view.Length(std::max(radii[i], 0));
            // The first point of the circle, from the upper right round, that carries it.
            for (double degrees : {45.0, 135.0, 315.0, 225.0, 90.0, 270.0, 0.0, 180.0}) {
                const double a = degrees * 3.14159265358979 / 180;
                // Subtracts the sine because y grows downwards in SVG: at 45 degrees and r = 100
                // the point lies about 70.7 right of the centre and 70.7 above it.
                const Point on{marks.centre.x + r * std::cos(a), marks.centre.y - r * std::sin(a)};
                // A circle of radius under 12 in the drawing gets no caption, whichever angle is
                // tried.
                if (r >= 12 && DrawCaption(svg, placer, on, 4,
                                           Format("%s %d", names[i], static_cast<int>(radii[i])),
                                           BandColour, "band-caption")) {
                    break;
                }
            }
        }
    }
    if (facts.placedCount != 0) {
        DrawCaption(svg, placer, marks.start, 9, "start", StartColour, "caption");
    }
    DrawEventCaptions(svg, placer, marks.events, 0);
    DrawActionCaptions(svg, placer, marks.actions);
    for (std::size_t i = 1; i < facts.centres.size(); ++i) {
        DrawCaption(svg, placer, view.At(facts.centres[i].x, facts.centres[i].y), 8,
                    Format("centre from step %u", static_cast<unsigned>(facts.centres[i].step)),
                    MovedCentreColour, "caption");
    }
    // Numbers just the first placed steps, which are the ones the gatherer kept; the note in the
    // legend explains them under the same flag.
    if (facts.fast) {
        for (const Placed& placed : facts.numbered) {
            const Point p = view.At(placed.x, placed.y);
            DrawCaption(svg, placer, p, 6, std::to_string(placed.step), PathColour, "step-number");
        }
    }
    DrawTickCaptions(svg, placer, facts, view, PathColour);
}

} // namespace picture
