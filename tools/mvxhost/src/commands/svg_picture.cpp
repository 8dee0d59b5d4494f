/*
 * Builds the picture as one string: a nested drawing square in the movement's own coordinates,
 * then a legend in pixels. The bounds are gathered first, because the view, the dot size and the
 * stroke widths all derive from the resulting span. Marks are appended in painting order, so the
 * events lie over the start ring, the centre and the path. The list from findEvents serves three
 * times: to break the path, to place the dots and to count each kind in the legend.
 */
#include "svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace commands {
namespace {

constexpr double DrawingSize = 600.0; // pixels of the picture's drawing square
constexpr double LegendWidth = 330.0;
constexpr double Margin = 12.0;

const char* const PathColour = "#1f5fbf";
const char* const BandColour = "#9a9a9a";
const char* const CentreColour = "#202020";
const char* const StartColour = "#1a9a3a";

const char* eventColour(EventKind kind) {
    switch (kind) {
    case EventKind::Stopped:
        return "#d0202a";
    case EventKind::Reset:
        return "#e08a00";
    case EventKind::ReversedSpiral:
        return "#8a2be2";
    case EventKind::ReversedMovement:
        return "#c0308a";
    }
    return "#000000";
}

// Writes three decimals and drops the trailing zeros: 12.500 becomes "12.5" and 600.000 becomes
// "600". The point stops the loop, so the zeros of a whole number stay.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    while (out.size() > 1 && out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    return out;
}

// The box around the points added so far. The first point sets both corners, so the zero defaults
// never pull the origin into the picture.
struct Bounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void add(double x, double y) {
        if (empty) {
            minX = maxX = x;
            minY = maxY = y;
            empty = false;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// The content goes into the markup unescaped, so it must hold no '<' or '&'. The extra attributes
// must bring their own leading space.
std::string text(double x, double y, const std::string& content, const char* extra = "") {
    return "  <text x=\"" + number(x) + "\" y=\"" + number(y) + "\"" + extra + ">" + content +
           "</text>\n";
}

} // namespace

std::string drawSvg(const MovementSettings& settings, const std::vector<StepRecord>& steps) {
    const double cx = settings.centreX;
    const double cy = settings.centreY;
    Bounds bounds;
    // The centre goes in first, so the box holds a point even when no step moved.
    bounds.add(cx, cy);
    double extent = 0;
    for (const StepRecord& step : steps) {
        if (step.moving != 0) {
            bounds.add(step.x, step.y);
            // The farthest the path gets from the centre. cx and cy are doubles, so the
            // differences cannot overflow as 32-bit integers would.
            extent = std::max(extent, std::hypot(step.x - cx, step.y - cy));
        }
    }
    // The floor lets circles of radius up to 40 count as in view when the path hardly leaves the
    // centre.
    extent = std::max(extent, 10.0);
    // The band's circles frame the picture unless they dwarf the path.
    struct Circle {
        double radius;
        const char* label;
        bool inView;
    };
    Circle circles[2] = {
        {static_cast<double>(settings.minSpiralRadius), "minimum spiral radius", false},
        {static_cast<double>(settings.maxSpiralRadius), "maximum spiral radius", false}};
    for (Circle& circle : circles) {
        // With a path that reaches 100 from the centre, a circle of radius 400 still widens the
        // view and one of 401 does not.
        circle.inView = circle.radius > 0 && circle.radius <= 4 * extent;
        if (circle.inView) {
            bounds.add(cx - circle.radius, cy - circle.radius);
            bounds.add(cx + circle.radius, cy + circle.radius);
        }
    }
    double span = std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY);
    // The floor keeps the view box from shrinking to zero size, which would draw nothing, and the
    // factor leaves a border. With the centre alone the span is 20 * 1.1 = 22.
    span = std::max(span, 20.0) * 1.1;
    // Centres the square view on the box: x from 0 to 100 with a span of 110 starts at -5, leaving
    // 5 units on either side.
    const double viewX = (bounds.minX + bounds.maxX - span) / 2;
    const double viewY = (bounds.minY + bounds.maxY - span) / 2;
    const double dot = span / 90;
    // Stroke widths in drawing units, so that every renderer draws them alike.
    const double pixel = span / DrawingSize;
    // Begins with the quote that closes the stroke colour and ends with the element's own close,
    // so it must directly follow the colour.
    const std::string bandStroke = "\" stroke-width=\"" + number(pixel) + "\" stroke-dasharray=\"" +
                                   number(6 * pixel) + " " + number(4 * pixel) + "\"/>\n";

    // Three margins: left of the drawing, between drawing and legend, and right of the legend.
    // That makes 966 by 624 pixels.
    const double width = DrawingSize + LegendWidth + 3 * Margin;
    const double height = DrawingSize + 2 * Margin;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
           number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) +
           "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    svg += "  <title>Circular movement: " + std::to_string(steps.size()) + " steps</title>\n";
    svg += "  <rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "  <rect x=\"" + number(Margin) + "\" y=\"" + number(Margin) + "\" width=\"" +
           number(DrawingSize) + "\" height=\"" + number(DrawingSize) +
           "\" fill=\"#f8f8f8\" stroke=\"#d0d0d0\"/>\n";
    // The inner view box maps span units onto 600 pixels, so all marks up to its closing tag use
    // movement coordinates. A nested svg clips by default, which keeps oversized circles out of
    // the legend.
    svg += "  <svg x=\"" + number(Margin) + "\" y=\"" + number(Margin) + "\" width=\"" +
           number(DrawingSize) + "\" height=\"" + number(DrawingSize) + "\" viewBox=\"" +
           number(viewX) + " " + number(viewY) + " " + number(span) + " " + number(span) + "\">\n";
    for (const Circle& circle : circles) {
        // A circle that did not widen the view is written all the same, since part of it may cross
        // the square.
        if (circle.radius > 0) {
            svg += "    <circle cx=\"" + number(cx) + "\" cy=\"" + number(cy) + "\" r=\"" +
                   number(circle.radius) + "\" fill=\"none\" stroke=\"" + BandColour + bandStroke;
        }
    }
    // The path, broken where a reset or an --action moved the object at once.
    const std::vector<Event> events = findEvents(steps);
    std::string points;
    // Writes the gathered points as one polyline and starts afresh. With no points it does
    // nothing, so a break before the first point leaves no empty element.
    auto flush = [&]() {
        if (!points.empty()) {
            svg += "    <polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + PathColour +
                   "\" stroke-width=\"" + number(1.5 * pixel) + "\" stroke-linejoin=\"round\"/>\n";
            points.clear();
        }
    };
    // findEvents lists events in step order, so one index can advance along with the steps.
    std::size_t nextEvent = 0;
    bool breakBefore = false;
    for (const StepRecord& step : steps) {
        if (step.moving == 0) {
            continue;
        }
        // Flushing before the point is added leaves no line between the previous point and this
        // one.
        if (breakBefore || step.actionBefore) {
            flush();
            breakBefore = false;
        }
        points +=
            (points.empty() ? "" : " ") + std::to_string(step.x) + "," + std::to_string(step.y);
        // Takes all events up to this step, as one step can have two. The flag is set after the
        // step's point has gone in, so a reset starts the new line at the next moving step.
        while (nextEvent < events.size() && events[nextEvent].step <= step.step) {
            breakBefore = breakBefore || events[nextEvent].kind == EventKind::Reset;
            ++nextEvent;
        }
    }
    flush();
    svg += "    <circle cx=\"" + number(cx) + "\" cy=\"" + number(cy) + "\" r=\"" +
           number(dot * 0.8) + "\" fill=\"" + CentreColour + "\"/>\n";
    // Only the first moving step gets the start ring; with none, no ring is drawn.
    for (const StepRecord& step : steps) {
        if (step.moving != 0) {
            svg += "    <circle cx=\"" + std::to_string(step.x) + "\" cy=\"" +
                   std::to_string(step.y) + "\" r=\"" + number(dot * 1.2) +
                   "\" fill=\"none\" stroke=\"" + StartColour + "\" stroke-width=\"" +
                   number(2 * pixel) + "\"/>\n";
            break;
        }
    }
    // The title inside the group is what viewers show as a tooltip over the dot.
    for (const Event& event : events) {
        svg += "    <g><title>step " + std::to_string(event.step) + ": " + eventName(event.kind) +
               "</title><circle cx=\"" + std::to_string(event.x) + "\" cy=\"" +
               std::to_string(event.y) + "\" r=\"" + number(dot) + "\" fill=\"" +
               eventColour(event.kind) + "\"/></g>\n";
    }
    svg += "  </svg>\n";

    // Legend: the settings, then what each mark means.
    const double lx = DrawingSize + 2 * Margin;
    // ly is the running baseline of the legend; each entry moves it down, so the order of the
    // calls below is the order on the page.
    double ly = Margin + 18;
    const double line = 19;
    svg += text(lx, ly, "Circular movement", " font-size=\"16\" font-weight=\"bold\"");
    ly += line * 1.3;
    const std::string lines[] = {
        "centre (" + std::to_string(settings.centreX) + ", " + std::to_string(settings.centreY) +
            ")",
        "radius " + std::to_string(settings.radius) + ", start angle " +
            std::to_string(settings.startAngle) + "\u00b0",
        "angular velocity " + std::to_string(settings.angularVelocity) + "\u00b0 per 50 steps",
        "spiral velocity " + std::to_string(settings.spiralVelocity) + " px per 50 steps",
        "spiral band " + std::to_string(settings.minSpiralRadius) + " to " +
            std::to_string(settings.maxSpiralRadius),
        std::string("on completion: ") + completionName(settings.onCompletion),
        std::string("move at start: ") + (settings.moveAtStart ? "on" : "off"),
        std::to_string(steps.size()) + " steps",
    };
    for (const std::string& entry : lines) {
        svg += text(lx, ly, entry);
        ly += line;
    }
    ly += line * 0.6;
    // Callers build the mark from ly before this body advances it, so mark and label share a row.
    // The label's baseline sits 4 pixels lower to centre the text on the mark.
    auto key = [&](const std::string& mark, const std::string& label) {
        svg += mark;
        svg += text(lx + 28, ly + 4, label);
        ly += line;
    };
    key("  <line x1=\"" + number(lx) + "\" y1=\"" + number(ly) + "\" x2=\"" + number(lx + 20) +
            "\" y2=\"" + number(ly) + "\" stroke=\"" + PathColour + "\" stroke-width=\"2\"/>\n",
        "path");
    key("  <circle cx=\"" + number(lx + 10) + "\" cy=\"" + number(ly) + "\" r=\"4\" fill=\"" +
            CentreColour + "\"/>\n",
        "centre");
    key("  <circle cx=\"" + number(lx + 10) + "\" cy=\"" + number(ly) +
            "\" r=\"6\" fill=\"none\" stroke=\"" + StartColour + "\" stroke-width=\"2\"/>\n",
        "start");
    // Both circles get an entry even when not drawn or not framed, and the suffix says which. A
    // negative radius is labelled like 0.
    for (const Circle& circle : circles) {
        key("  <line x1=\"" + number(lx) + "\" y1=\"" + number(ly) + "\" x2=\"" + number(lx + 20) +
                "\" y2=\"" + number(ly) + "\" stroke=\"" + BandColour +
                "\" stroke-dasharray=\"6 4\"/>\n",
            std::string(circle.label) + (circle.radius <= 0 ? " (0: none)"
                                         : circle.inView    ? ""
                                                            : " (beyond the view)"));
    }
    // Kinds that never occurred are listed too, with a count of 0, so the legend keeps the same
    // rows for any run.
    for (EventKind kind : {EventKind::Stopped, EventKind::Reset, EventKind::ReversedSpiral,
                           EventKind::ReversedMovement}) {
        int count = 0;
        for (const Event& event : events) {
            count += event.kind == kind;
        }
        key("  <circle cx=\"" + number(lx + 10) + "\" cy=\"" + number(ly) + "\" r=\"5\" fill=\"" +
                eventColour(kind) + "\"/>\n",
            std::string(eventName(kind)) + " (" + std::to_string(count) + ")");
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace commands
