#include "svg_picture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "format.h"

namespace render {
namespace {

// The drawing square and the legend beside it, in SVG pixels.
constexpr double DrawLeft = 50;
constexpr double DrawTop = 60;
constexpr double DrawSize = 600;
constexpr double LegendLeft = DrawLeft + DrawSize + 40;
constexpr double LegendWidth = 360;
constexpr double LineHeight = 18;
constexpr double MaxZoom = 8;       // SVG pixels per object pixel, at most
constexpr int LabelledEvents = 6;   // markers with a caption in the drawing
constexpr int ListedEvents = 12;    // events listed in the legend
constexpr int DirectionArrows = 12; // along the path
constexpr double MinCaptionedCircle = 30;

const char* const PathColour = "#1f5fa8";
const char* const StartColour = "#2e9d3a";
const char* const CentreColour = "#222222";
const char* const BandColour = "#8a8a8a";
const char* const StopColour = "#d62728";
const char* const ResetColour = "#e07b00";
const char* const ReverseColour = "#8e44ad";

struct Point {
    double x;
    double y;
};

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string pair(std::int32_t x, std::int32_t y) {
    return format("(%d, %d)", static_cast<int>(x), static_cast<int>(y));
}

const char* colourOf(run::EventKind kind) {
    switch (kind) {
    case run::EventKind::Stopped:
        return StopColour;
    case run::EventKind::Reset:
        return ResetColour;
    default:
        return ReverseColour;
    }
}

// Object coordinates to SVG pixels: one scale both ways, y kept pointing down.
class View {
public:
    View(double minX, double minY, double maxX, double maxY) {
        const double extent = std::max({maxX - minX, maxY - minY, 20.0});
        const double margin = extent * 0.08;
        scale_ = std::min(DrawSize / (extent + 2 * margin), MaxZoom);
        const double shown = DrawSize / scale_;
        left_ = (minX + maxX) / 2 - shown / 2;
        top_ = (minY + maxY) / 2 - shown / 2;
    }
    Point at(double x, double y) const {
        return Point{DrawLeft + (x - left_) * scale_, DrawTop + (y - top_) * scale_};
    }
    double length(double objectPixels) const { return objectPixels * scale_; }
    double left() const { return left_; }
    double top() const { return top_; }
    double shown() const { return DrawSize / scale_; }

private:
    double scale_ = 1;
    double left_ = 0;
    double top_ = 0;
};

double gridSpacing(double shown) {
    const double rough = shown / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

void drawGrid(std::string& svg, const View& view) {
    const double spacing = gridSpacing(view.shown());
    svg += format("<g stroke=\"#ececec\" stroke-width=\"1\">\n");
    const double first = std::ceil(view.left() / spacing) * spacing;
    for (double x = first; x <= view.left() + view.shown(); x += spacing) {
        const Point p = view.at(x, view.top());
        svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", p.x, DrawTop,
                      p.x, DrawTop + DrawSize);
    }
    const double firstY = std::ceil(view.top() / spacing) * spacing;
    for (double y = firstY; y <= view.top() + view.shown(); y += spacing) {
        const Point p = view.at(view.left(), y);
        svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", DrawLeft, p.y,
                      DrawLeft + DrawSize, p.y);
    }
    svg += "</g>\n<g font-size=\"10\" fill=\"#777777\">\n";
    for (double x = first; x <= view.left() + view.shown(); x += spacing) {
        svg += format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%.0f</text>\n",
                      view.at(x, 0).x, DrawTop + DrawSize + 14, x);
    }
    for (double y = firstY; y <= view.top() + view.shown(); y += spacing) {
        svg += format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%.0f</text>\n", DrawLeft - 6,
                      view.at(0, y).y + 3, y);
    }
    svg += "</g>\n";
    svg += format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
                  "stroke=\"#bbbbbb\"/>\n",
                  DrawLeft, DrawTop, DrawSize, DrawSize);
}

void drawCross(std::string& svg, Point p, double size, const char* colour) {
    svg += format("<path d=\"M%.1f %.1fL%.1f %.1fM%.1f %.1fL%.1f %.1f\" stroke=\"%s\" "
                  "stroke-width=\"2\"/>\n",
                  p.x - size, p.y, p.x + size, p.y, p.x, p.y - size, p.x, p.y + size, colour);
}

void drawMarker(std::string& svg, run::EventKind kind, Point p) {
    const char* colour = colourOf(kind);
    switch (kind) {
    case run::EventKind::Stopped:
        svg += format("<rect x=\"%.1f\" y=\"%.1f\" width=\"12\" height=\"12\" fill=\"%s\" "
                      "stroke=\"white\"/>\n",
                      p.x - 6, p.y - 6, colour);
        break;
    case run::EventKind::Reset:
        svg += format("<path d=\"M%.1f %.1fl7 7l-7 7l-7 -7z\" fill=\"%s\" stroke=\"white\"/>\n",
                      p.x, p.y - 7, colour);
        break;
    default:
        svg += format("<path d=\"M%.1f %.1fl7 12h-14z\" fill=\"%s\" stroke=\"white\"/>\n", p.x,
                      p.y - 7, colour);
    }
}

// A small arrowhead at `tip`, pointing along (dx, dy).
void drawArrow(std::string& svg, Point tip, double dx, double dy) {
    const double length = std::hypot(dx, dy);
    if (length == 0) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    const Point back{tip.x - ux * 9, tip.y - uy * 9};
    svg += format("<path d=\"M%.1f %.1fL%.1f %.1fL%.1f %.1fz\" fill=\"%s\"/>\n", tip.x, tip.y,
                  back.x - uy * 4.5, back.y + ux * 4.5, back.x + uy * 4.5, back.y - ux * 4.5,
                  PathColour);
}

// A caption on a white halo, so that it stays readable over the path.
void drawCaption(std::string& svg, double x, double y, const char* anchor, const std::string& text,
                 const char* colour) {
    for (int halo = 1; halo >= 0; --halo) {
        svg += format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"11\" text-anchor=\"%s\" %s>%s"
                      "</text>\n",
                      x, y, anchor,
                      halo != 0 ? "fill=\"white\" stroke=\"white\" stroke-width=\"3\""
                                : format("fill=\"%s\"", colour).c_str(),
                      escaped(text).c_str());
    }
}

// A caption beside a marker, on the side away from the drawing's middle, so
// that captions near the centre do not pile up on it.
void drawMarkerCaption(std::string& svg, Point p, const std::string& text, const char* colour) {
    const bool right = p.x >= DrawLeft + DrawSize / 2;
    const bool below = p.y > DrawTop + DrawSize / 2;
    drawCaption(svg, right ? p.x + 9 : p.x - 9, below ? p.y + 17 : p.y - 9, right ? "start" : "end",
                text, colour);
}

// The host keeps a position's low 16 bits: a jump of more than half that
// range between two steps is the wrap, not a movement across the screen.
bool wrapsBetween(const run::StepResult& a, const run::StepResult& b) {
    constexpr std::int64_t HalfRange = 32768;
    const std::int64_t dx = static_cast<std::int64_t>(b.x) - a.x;
    const std::int64_t dy = static_cast<std::int64_t>(b.y) - a.y;
    return dx > HalfRange || dx < -HalfRange || dy > HalfRange || dy < -HalfRange;
}

bool spiralRuns(const run::Trajectory& trajectory) {
    if (trajectory.initial.spiralVelocity != 0) {
        return true;
    }
    for (const run::StepResult& step : trajectory.steps) {
        if (step.before.spiralVelocity != 0) {
            return true;
        }
    }
    return false;
}

class LegendWriter {
public:
    explicit LegendWriter(std::string& svg) : svg_(svg) {}
    void heading(const std::string& text) {
        y_ += 8;
        line(text, "font-weight=\"bold\"");
    }
    void line(const std::string& text, const char* style = "", double indent = 0) {
        svg_ += format("<text x=\"%.1f\" y=\"%.1f\" %s>%s</text>\n", LegendLeft + indent, y_, style,
                       escaped(text).c_str());
        y_ += LineHeight;
    }
    // A key entry: the symbol is drawn by `draw` at the given point.
    template <typename Draw>
    void key(const std::string& text, Draw draw) {
        draw(Point{LegendLeft + 10, y_ - 4});
        line(text, "", 28);
    }
    double y() const { return y_; }

private:
    std::string& svg_;
    double y_ = DrawTop + 10;
};

} // namespace

std::string svgPicture(const run::Trajectory& trajectory,
                       const std::vector<run::MovementEvent>& events, const PictureLegend& legend) {
    const run::Readback& initial = trajectory.initial;
    const bool spiral = spiralRuns(trajectory);

    std::vector<const run::StepResult*> placed;
    for (const run::StepResult& step : trajectory.steps) {
        if (step.moving != 0) {
            placed.push_back(&step);
        }
    }

    double minX = initial.centreX, maxX = initial.centreX;
    double minY = initial.centreY, maxY = initial.centreY;
    auto include = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (const run::StepResult* step : placed) {
        include(step->x, step->y);
    }
    if (spiral) {
        const double band = std::max({initial.minSpiralRadius, initial.maxSpiralRadius, 0});
        include(initial.centreX - band, initial.centreY - band);
        include(initial.centreX + band, initial.centreY + band);
    }
    const View view(minX, minY, maxX, maxY);

    std::string svg;
    std::string body;
    body += format("<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
    body += format("<text x=\"%.1f\" y=\"28\" font-size=\"20\" font-weight=\"bold\">%s</text>\n",
                   DrawLeft, escaped(legend.title).c_str());
    body += format("<text x=\"%.1f\" y=\"46\" font-size=\"12\" fill=\"#555555\">%s</text>\n",
                   DrawLeft + 0, escaped(legend.subtitle).c_str());
    drawGrid(body, view);

    const Point centre = view.at(initial.centreX, initial.centreY);
    if (spiral) {
        for (std::int32_t radius : {initial.minSpiralRadius, initial.maxSpiralRadius}) {
            body += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" "
                           "stroke=\"%s\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                           centre.x, centre.y, view.length(std::max(radius, 0)), BandColour);
        }
        // Captions where each circle crosses the upper right diagonal, when
        // the circle is large enough to carry one.
        const double diagonal = std::sqrt(0.5);
        const std::int32_t radii[] = {initial.minSpiralRadius, initial.maxSpiralRadius};
        const char* const names[] = {"min", "max"};
        for (int i = 0; i < 2; ++i) {
            const double r = view.length(std::max(radii[i], 0));
            if (r >= MinCaptionedCircle) {
                drawCaption(body, centre.x + r * diagonal + 4, centre.y - r * diagonal - 4, "start",
                            format("%s %d", names[i], static_cast<int>(radii[i])), BandColour);
            }
        }
    }

    // The path, broken where the movement reset and jumped back to its start.
    std::set<std::uint32_t> resetSteps;
    for (const run::MovementEvent& event : events) {
        if (event.kind == run::EventKind::Reset) {
            resetSteps.insert(event.step);
        }
    }
    std::string points;
    auto flush = [&] {
        if (!points.empty()) {
            body += format("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" "
                           "stroke-width=\"2\" stroke-linejoin=\"round\"/>\n",
                           points.c_str(), PathColour);
            points.clear();
        }
    };
    bool wrapped = false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Point p = view.at(placed[i]->x, placed[i]->y);
        if (i > 0 && wrapsBetween(*placed[i - 1], *placed[i])) {
            flush();
            wrapped = true;
        }
        points += format("%s%.1f,%.1f", points.empty() ? "" : " ", p.x, p.y);
        if (resetSteps.count(placed[i]->step) != 0 && i + 1 < placed.size()) {
            flush();
            const Point q = view.at(placed[i + 1]->x, placed[i + 1]->y);
            body += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                           "stroke-width=\"1\" stroke-dasharray=\"3 4\"/>\n",
                           p.x, p.y, q.x, q.y, ResetColour);
        }
    }
    flush();

    // Arrowheads show the way the object travels, reversals included.
    if (placed.size() >= 2) {
        const std::size_t every = std::max<std::size_t>(1, placed.size() / DirectionArrows);
        for (std::size_t i = every / 2; i + 1 < placed.size(); i += every) {
            if (resetSteps.count(placed[i]->step) != 0 ||
                wrapsBetween(*placed[i], *placed[i + 1])) {
                continue;
            }
            const Point a = view.at(placed[i]->x, placed[i]->y);
            const Point b = view.at(placed[i + 1]->x, placed[i + 1]->y);
            drawArrow(body, b, b.x - a.x, b.y - a.y);
        }
    }

    drawCross(body, centre, 8, CentreColour);

    if (!placed.empty()) {
        const Point start = view.at(placed.front()->x, placed.front()->y);
        const Point end = view.at(placed.back()->x, placed.back()->y);
        if (placed.size() > 1) {
            body += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"white\" "
                           "stroke=\"%s\" stroke-width=\"2\"/>\n",
                           end.x, end.y, PathColour);
        }
        body += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6\" fill=\"%s\" stroke=\"white\"/>\n",
                       start.x, start.y, StartColour);
        drawMarkerCaption(body, start, "start", StartColour);
    }
    std::set<std::pair<int, std::pair<std::int32_t, std::int32_t>>> marked;
    int labelled = 0;
    for (const run::MovementEvent& event : events) {
        if (!marked.insert({static_cast<int>(event.kind), {event.x, event.y}}).second) {
            continue;
        }
        const Point p = view.at(event.x, event.y);
        drawMarker(body, event.kind, p);
        if (labelled < LabelledEvents) {
            ++labelled;
            drawMarkerCaption(body, p, format("step %u", static_cast<unsigned>(event.step)),
                              colourOf(event.kind));
        }
    }

    // The legend.
    body += "<g font-size=\"13\">\n";
    LegendWriter text(body);
    text.heading("Settings");
    for (const auto& [name, value] : legend.settings) {
        text.line(name + " " + value, "", 12);
    }
    if (!spiral) {
        text.line("The spiral is off (spiralVelocity 0): the radius", "fill=\"#555555\"", 12);
        text.line("stays, and the band is not drawn.", "fill=\"#555555\"", 12);
    }
    if (!legend.actions.empty()) {
        text.heading("Actions");
        for (const std::string& action : legend.actions) {
            text.line(action, "", 12);
        }
    }
    text.heading("What happened");
    const std::size_t moved = placed.size();
    text.line(format("%u of %u steps moved the object", static_cast<unsigned>(moved),
                     static_cast<unsigned>(trajectory.steps.size())),
              "", 12);
    text.line("centre " + pair(initial.centreX, initial.centreY), "", 12);
    if (trajectory.steps.empty()) {
        text.line("No step was run (--steps 0).", "fill=\"#555555\"", 12);
    } else if (moved == 0) {
        text.line("It never moved: the movement starts stopped", "fill=\"#555555\"", 12);
        text.line("(Move at Start off, or other flag bits set).", "fill=\"#555555\"", 12);
    } else {
        text.line(format("start %s at step %u", pair(placed.front()->x, placed.front()->y).c_str(),
                         static_cast<unsigned>(placed.front()->step)),
                  format("fill=\"%s\"", StartColour).c_str(), 12);
        text.line(format("last point %s at step %u",
                         pair(placed.back()->x, placed.back()->y).c_str(),
                         static_cast<unsigned>(placed.back()->step)),
                  "", 12);
    }
    for (std::size_t i = 0; i < events.size() && i < ListedEvents; ++i) {
        text.line(format("step %u: %s at %s", static_cast<unsigned>(events[i].step),
                         run::describe(events[i].kind), pair(events[i].x, events[i].y).c_str()),
                  format("fill=\"%s\"", colourOf(events[i].kind)).c_str(), 12);
    }
    if (events.size() > ListedEvents) {
        text.line(format("and %u more", static_cast<unsigned>(events.size() - ListedEvents)), "",
                  12);
    }
    if (wrapped) {
        text.line("The position wrapped at the 16-bit limit; the", "fill=\"#555555\"", 12);
        text.line("path breaks where it jumps across.", "fill=\"#555555\"", 12);
    }
    text.heading("Key");
    if (!placed.empty()) {
        text.key("path, one point per step", [&](Point p) {
            body += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" "
                           "stroke=\"%s\" stroke-width=\"2\"/>\n",
                           p.x - 9, p.y, p.x + 9, p.y, PathColour);
        });
        text.key("start point; hollow: last point", [&](Point p) {
            body += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6\" fill=\"%s\"/>\n", p.x, p.y,
                           StartColour);
        });
    }
    text.key("centre", [&](Point p) { drawCross(body, p, 7, CentreColour); });
    if (spiral) {
        text.key("spiral band: min and max spiral radius", [&](Point p) {
            body += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                           "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                           p.x - 9, p.y, p.x + 9, p.y, BandColour);
        });
    }
    // Only the kinds of marker the picture holds; both reversals share one.
    const struct {
        run::EventKind kind;
        const char* caption;
    } markerKeys[] = {{run::EventKind::Stopped, "stopped"},
                      {run::EventKind::Reset, "reset: jumps back to the start"},
                      {run::EventKind::ReversedSpiral, "reversed: turns back"}};
    for (const auto& entry : markerKeys) {
        const bool shown = std::any_of(events.begin(), events.end(), [&](const auto& event) {
            return colourOf(event.kind) == colourOf(entry.kind);
        });
        if (shown) {
            text.key(entry.caption, [&](Point p) { drawMarker(body, entry.kind, p); });
        }
    }
    text.line("x grows to the right and y downwards, as on", "fill=\"#555555\" font-size=\"11\"");
    text.line("the game screen; units are pixels.", "fill=\"#555555\" font-size=\"11\"");
    body += "</g>\n";

    const double height = std::max(DrawTop + DrawSize + 30, text.y() + 10);
    const double width = LegendLeft + LegendWidth;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                  "viewBox=\"0 0 %.0f %.0f\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n",
                  width, height, width, height);
    svg += format("<title>%s</title>\n", escaped(legend.title + ": " + legend.subtitle).c_str());
    svg += body;
    svg += "</svg>\n";
    return svg;
}

} // namespace render
