// The picture of several objects, composed of the picture's parts (picture/picture_*.h).
#include "picture/formation_picture.h"

#include "picture/legend_parts.h"
#include "picture/legend_writer.h"
#include "picture/object_colours.h"
#include "picture/picture_canvas.h"
#include "picture/picture_legend.h"
#include "picture/picture_marks.h"
#include "picture/picture_path.h"
#include "picture/picture_style.h"
#include "picture/picture_view.h"
#include "picture/svg_text.h"
#include "text/text_format.h"
#include "text/xml_text.h"
#include "units/angular_velocity.h"
#include "units/decimal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace picture {
namespace {

using Objects = std::vector<PictureGatherer*>;

// The view that holds every object's path, centres and band.
ViewBox Union(const Objects& objects) {
    // Starting from the first object's box keeps a made-up zero point out of the union; the list
    // must hold at least one object. Boxes with x from 0 to 100 and from -20 to 60 give -20 to
    // 100.
    ViewBox box = objects.front()->Facts().box;
    for (const PictureGatherer* object : objects) {
        const ViewBox& own = object->Facts().box;
        box.minX = std::min(box.minX, own.minX);
        box.minY = std::min(box.minY, own.minY);
        box.maxX = std::max(box.maxX, own.maxX);
        box.maxY = std::max(box.maxY, own.maxY);
    }
    return box;
}

template <typename Test>
bool AnyObject(const Objects& objects, Test test) {
    // The test sees an object's facts, not its gatherer. The search stops at the first match, and
    // an empty list gives false.
    return std::any_of(objects.begin(), objects.end(),
                       [&](const PictureGatherer* object) { return test(object->Facts()); });
}

// Each distinct band once: objects about one centre with one band share its circles.
void DrawBands(std::string& svg, const Objects& objects, const View& view) {
    // The key is the centre and both radii as whole game units, so bands count as the same only
    // when all four numbers are equal.
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> drawn;
    for (const PictureGatherer* object : objects) {
        const PictureFacts& facts = object->Facts();
        const Readback& initial = facts.initial;
        // The spiral test comes first, so an object without a spiral never enters its radii in the
        // set and cannot keep another object's equal band from being drawn.
        if (facts.spiral && drawn
                                .insert({initial.centreX, initial.centreY, initial.minSpiralRadius,
                                         initial.maxSpiralRadius})
                                .second) {
            DrawBand(svg, facts, view);
        }
    }
}

// What one object's marks leave behind for its captions. `start` stays empty when no step placed
// the object, and it then gets no number in the drawing. The event pointers own nothing, so the
// events must outlive the captions.
struct ObjectMarks {
    std::optional<Point> start;
    std::vector<std::pair<Point, const MovementEvent*>> events;
};

// Carries the places of the marks from DrawFormationMarks to the captions and the key. Entry k of
// `objects` belongs to object k + 1.
struct FormationMarks {
    std::vector<ObjectMarks> objects;
    std::vector<Point> actions;                                // every object's, A1 first
    std::vector<std::pair<Point, std::uint32_t>> movedCentres; // with the step they came
};

// True the first time a place is offered, false for each repeat. Exact comparison of doubles is
// enough here, because equal game points go through the same view and come out as equal numbers.
bool Kept(std::set<std::pair<double, double>>& places, Point p) {
    return places.insert({p.x, p.y}).second;
}

FormationMarks DrawFormationMarks(std::string& svg, LabelPlacer& placer, const Objects& objects,
                                  const View& view) {
    FormationMarks marks;
    // One set serves the first and the moved centres of all objects, so whichever comes first at a
    // place decides the cross and its colour. If object 1's centre moves to where object 2 starts
    // with its own, only object 1's moved cross is drawn there.
    std::set<std::pair<double, double>> centres;
    // The centres of all objects are drawn before any ticks, starts or events. SVG paints later
    // elements over earlier ones, so a cross never covers those marks.
    for (const PictureGatherer* object : objects) {
        const PictureFacts& facts = object->Facts();
        const Point centre = view.At(facts.initial.centreX, facts.initial.centreY);
        if (Kept(centres, centre)) {
            DrawCross(svg, centre, 8, CentreColour);
            placer.Take(Around(centre, 8));
        }
        // Entry 0 is skipped, since the first centre was handled above from the initial read-back.
        // A moved centre that lands on a place already marked gets no second cross, and so no
        // caption either; when two objects move to one place, the caption names the first object's
        // step.
        for (std::size_t i = 1; i < facts.centres.size(); ++i) {
            const Point p = view.At(facts.centres[i].x, facts.centres[i].y);
            if (Kept(centres, p)) {
                DrawCross(svg, p, 7, MovedCentreColour);
                placer.Take(Around(p, 7));
                marks.movedCentres.emplace_back(p, facts.centres[i].step);
            }
        }
    }
    // Indexes run from 0 but objects are numbered from 1, so k + 1 is used for the colour and for
    // every number shown.
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const PictureFacts& facts = objects[k]->Facts();
        const char* colour = ObjectColour(static_cast<std::uint32_t>(k + 1));
        ObjectMarks own;
        DrawTicks(svg, facts, view, colour);
        // Without a placed step there is no first or last position to draw, so `own.start` is left
        // empty.
        if (facts.placedCount != 0) {
            const Point start = view.At(facts.first.x, facts.first.y);
            const Point end = view.At(facts.last.x, facts.last.y);
            // With one placed step the first and last points are the same, and the start circle
            // alone stands for both. With more, the last point is drawn first, so that the start
            // stays visible on top when a path ends where it began.
            if (facts.placedCount > 1) {
                DrawLastPoint(svg, placer, end, colour);
            }
            svg += Format("<circle class=\"object-start\" data-object=\"%u\" cx=\"%.1f\" "
                          "cy=\"%.1f\" r=\"6\" fill=\"%s\" stroke=\"white\"/>\n",
                          static_cast<unsigned>(k + 1), start.x, start.y, colour);
            placer.Take(Around(start, 7));
            own.start = start;
        }
        DrawEventMarkers(svg, placer, facts, view, own.events);
        // The same list is passed for every object, in object order, so the action numbers run on
        // across the formation: after two marks from object 1, object 2's first is A3. The lines
        // in `legend.run.actions` must follow the same order, or the numbers in the drawing would
        // name the wrong lines.
        DrawActionMarks(svg, placer, facts, view, marks.actions);
        marks.objects.push_back(std::move(own));
    }
    return marks;
}

// The objects' numbers first: they tell the paths apart; then the events, actions and centres.
void DrawFormationCaptions(std::string& svg, LabelPlacer& placer, const FormationMarks& marks,
                           const Objects& objects, const View& view) {
    // Entry k here is object k + 1, as DrawFormationMarks added one entry per object, including
    // those without a start.
    for (std::size_t k = 0; k < marks.objects.size(); ++k) {
        if (marks.objects[k].start) {
            DrawCaption(svg, placer, *marks.objects[k].start, 9, std::to_string(k + 1),
                        ObjectColour(static_cast<std::uint32_t>(k + 1)), "object-number");
        }
    }
    int labelled = 0;
    for (const ObjectMarks& own : marks.objects) {
        // The count returned for one object is handed to the next, so event captions are counted
        // over the whole formation and not afresh for each object.
        labelled = DrawEventCaptions(svg, placer, own.events, labelled);
    }
    DrawActionCaptions(svg, placer, marks.actions);
    for (const auto& [p, step] : marks.movedCentres) {
        DrawCaption(svg, placer, p, 8, Format("centre from step %u", static_cast<unsigned>(step)),
                    MovedCentreColour, "caption");
    }
    // Tick captions ask the shared placer last, after the captions that identify objects, events
    // and centres have had their turn.
    for (std::size_t k = 0; k < objects.size(); ++k) {
        DrawTickCaptions(svg, placer, objects[k]->Facts(), view,
                         ObjectColour(static_cast<std::uint32_t>(k + 1)));
    }
}

void DrawSwatch(std::string& svg, Point p, const char* colour) {
    svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                  "stroke-width=\"4\"/>\n",
                  p.x - 9, p.y, p.x + 9, p.y, colour);
}

// `svg` is the string that `text` appends to as well. Key calls its drawing function at once,
// before it writes the words, so each swatch lands just ahead of its own caption.
void WriteObjects(LegendWriter& text, std::string& svg, const FormationLegend& legend,
                  const Objects& objects) {
    // One spiralling object is enough to leave out the note that the spiral is off, because its
    // band is drawn.
    WriteSettings(text, legend.run,
                  AnyObject(objects, [](const PictureFacts& facts) { return facts.spiral; }));
    text.Heading(
        Format("Objects (%u, numbered at their start)", static_cast<unsigned>(objects.size())));
    for (std::size_t k = 0; k < objects.size(); ++k) {
        // A list shorter than the objects gives an empty text instead of a read past its end:
        // object 3 without an entry is shown as "3: ".
        const std::string own = k < legend.objects.size() ? legend.objects[k] : std::string();
        const char* colour = ObjectColour(static_cast<std::uint32_t>(k + 1));
        text.Key(Format("%u: %s", static_cast<unsigned>(k + 1), own.c_str()),
                 [&](Point p) { DrawSwatch(svg, p, colour); });
    }
    WriteWarnings(text, legend.run);
    // The actions of all objects share one list, so a single object with `controls` set turns its
    // heading from "Actions" into "Events".
    WriteActions(text, legend.run,
                 AnyObject(objects, [](const PictureFacts& facts) { return facts.controls; }),
                 "paths");
}

// Goes over the objects twice: first one line for each object's outcome, then the single events of
// all objects under one common limit.
void WriteWhatHappened(LegendWriter& text, const FormationLegend& legend, const Objects& objects) {
    text.Heading("What happened");
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const PictureFacts& facts = objects[k]->Facts();
        const unsigned number = static_cast<unsigned>(k + 1);
        // This case must be tested before the next one: a run of no steps has placed nothing
        // either, and would otherwise be reported as an object that never moved.
        if (facts.steps == 0) {
            text.Line(Format("object %u: no step was run (--steps 0)", number), NoteColour);
        } else if (facts.placedCount == 0) {
            const std::string reason =
                k < legend.neverMoved.size() ? legend.neverMoved[k] : std::string();
            text.Line(Format("object %u: it never moved: %s", number, reason.c_str()), NoteColour);
        } else {
            text.Line(Format("object %u: %u of %u steps moved it, from %s to %s", number,
                             static_cast<unsigned>(facts.placedCount),
                             static_cast<unsigned>(facts.steps),
                             Pair(facts.first.x, facts.first.y).c_str(),
                             Pair(facts.last.x, facts.last.y).c_str()));
        }
    }
    // The limit on listed events is shared, and earlier objects use it up first. If it were 8,
    // with 6 events listed and counted for object 1, and 8 listed but 20 counted for object 2, the
    // legend would show 6 and 2 lines and then "and 18 more".
    std::size_t listed = 0;
    std::size_t events = 0;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const PictureFacts& facts = objects[k]->Facts();
        events += facts.eventCount;
        for (const MovementEvent& event : facts.listed) {
            // The loops run on after the limit is reached, because `events` still has to add up
            // the counts of the remaining objects.
            if (listed < static_cast<std::size_t>(ListedEvents)) {
                text.Line(Format("object %u, step %u: %s at %s", static_cast<unsigned>(k + 1),
                                 static_cast<unsigned>(event.step), scenario::Describe(event.kind),
                                 Pair(event.x, event.y).c_str()),
                          ColourOf(event.kind));
                ++listed;
            }
        }
    }
    // The rest is taken from the full counts, not from the lists, so events that an object's own
    // list does not hold are included too.
    if (events > listed) {
        text.Line(Format("and %u more", static_cast<unsigned>(events - listed)));
    }
}

void WriteNotes(LegendWriter& text, const Objects& objects) {
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const PictureFacts& facts = objects[k]->Facts();
        if (facts.fast) {
            // The degrees are shown without their sign, while ApparentMotion gets the signed
            // value, which tells the direction. std::round rounds halves away from zero, so both
            // agree in size: -200.5 gives 201 here and -201 there.
            text.Line(Format("A step of object %u turns about %s degrees, more than half a turn: "
                             "the object %s, and the arrows show that apparent motion.",
                             static_cast<unsigned>(k + 1),
                             units::Decimal(std::round(std::fabs(facts.turn))).c_str(),
                             units::ApparentMotion(std::round(facts.turn)).c_str()),
                      NoteColour);
            // Only the first fast object is described; one example explains the effect for the
            // whole picture.
            break;
        }
    }
    if (AnyObject(objects, [](const PictureFacts& facts) { return facts.wrapped; })) {
        text.Line("A position wrapped at the 16-bit limit; the path breaks where it jumps across.",
                  NoteColour);
    }
}

// Apart from the plain centre, whose cross every picture has, an entry appears only when its mark
// does. Symbols that vary by object are shown in the general path colour.
void WriteKey(LegendWriter& text, std::string& svg, const Objects& objects,
              const FormationMarks& marks) {
    text.Heading("Key");
    if (AnyObject(objects, [](const PictureFacts& facts) { return facts.placedCount != 0; })) {
        text.Key("path, one point per step, in its object's colour",
                 [&](Point p) { DrawPathSwatch(svg, p); });
        text.Key("start point, with its object's number; hollow: last point",
                 [&](Point p) { DrawStartSwatch(svg, p, PathColour); });
    }
    // The first object that has ticks supplies the caption, and one entry serves for the ticks of
    // all objects.
    for (const PictureGatherer* object : objects) {
        if (!object->Facts().tickPlaces.empty()) {
            text.Key(TickKey(object->Facts()), [&](Point p) { DrawTick(svg, p, PathColour); });
            break;
        }
    }
    text.Key("centre", [&](Point p) { DrawCross(svg, p, 7, CentreColour); });
    // Follows the crosses actually drawn, so a moved centre that fell on a place already marked
    // does not by itself bring up these two entries.
    if (!marks.movedCentres.empty()) {
        text.Key("centre moved by an event",
                 [&](Point p) { DrawCross(svg, p, 7, MovedCentreColour); });
        text.Key("the jump the move of the centre makes", [&](Point p) { DrawJumpSwatch(svg, p); });
    }
    if (AnyObject(objects, [](const PictureFacts& facts) { return facts.spiral; })) {
        text.Key("spiral band: min and max spiral radius",
                 [&](Point p) { DrawBandSwatch(svg, p); });
    }
    if (!marks.actions.empty()) {
        text.Key("event applied before that step's move",
                 [&](Point p) { DrawActionSwatch(svg, p); });
    }
    // Bare facts are what WriteMarkerKeys takes, so that it need not know gatherers. The pointers
    // refer to facts the gatherers hold, and are used only during this call.
    std::vector<const PictureFacts*> pictures;
    pictures.reserve(objects.size());
    for (const PictureGatherer* object : objects) {
        pictures.push_back(&object->Facts());
    }
    WriteMarkerKeys(text, svg, pictures);
    WriteAxesNote(text);
}

} // namespace

PictureFrame WriteFormationPicture(TextSink& out, const std::vector<PictureGatherer*>& objects,
                                   const FormationLegend& legend, const ObjectReplay& replay) {
    // Everything except the paths is built in memory, in `before` and `after`; the paths go
    // straight to `out` between the two. This lets the legend's height be known before the first
    // byte is written.
    std::string before;
    const PictureCanvas canvas = BeginPicture(before, Union(objects), legend.run);
    const View& view = canvas.view;
    // One placer serves all objects. Every mark claims its room in DrawFormationMarks before the
    // first caption looks for a place, so swapping those two calls would let captions settle on
    // marks.
    LabelPlacer placer(view.Area());
    DrawBands(before, objects, view);
    // The marks come from the gathered facts, not from the replay. They are made before the paths
    // but stand after them in the document, and so are painted over them.
    std::string after;
    const FormationMarks marks = DrawFormationMarks(after, placer, objects, view);
    // Closes the clipped group whose opening is in `before`. The captions follow outside it, so
    // the edge of the drawing does not cut them off.
    after += "</g>\n";
    DrawFormationCaptions(after, placer, marks, objects, view);
    after += "<g font-size=\"13\">\n";
    LegendWriter text(after, canvas.legendLeft, view.DrawTop() + 10);
    WriteObjects(text, after, legend, objects);
    WriteWhatHappened(text, legend, objects);
    WriteNotes(text, objects);
    WriteKey(text, after, objects, marks);
    after += "</g>\n";
    // `text.Y()` is the legend's bottom only once all its parts are written, so this call must
    // stay last. The function passed runs inside it, while the locals it refers to are still
    // alive.
    return WritePicture(out, canvas, legend.run, text.Y(), before, after, [&] {
        for (std::size_t k = 0; k < objects.size(); ++k) {
            const auto object = static_cast<std::uint32_t>(k + 1);
            // Each object gets a writer of its own, so no path state passes from one to the next.
            // The replay counts objects from 1: `objects[0]` is played as object 1.
            PathWriter path(out, objects[k]->Facts(), objects[k]->Repeats(), view,
                            ObjectColour(object));
            replay(object, path);
        }
    });
}

} // namespace picture
