#include "render/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "render/format.h"
#include "render/svg_text.h"
#include "units/angular_velocity.h"
#include "units/decimal.h"
#include "units/velocity_scale.h"

namespace render {
namespace {

// The drawing square and the legend beside it, in SVG pixels.
constexpr double Margin = 12;
constexpr double DrawSize = 600;
constexpr double LegendGap = 40;
constexpr double LegendWidth = 380;
constexpr double LegendIndent = 12;
constexpr double LineHeight = 18;
constexpr double LegendFont = 13;
constexpr double NoteFont = 11;
constexpr double CaptionFont = 11;
constexpr double AxisFont = 10;
constexpr double TitleFont = 20;
constexpr double SubtitleFont = 12;
constexpr double MaxZoom = 8;             // SVG pixels per object pixel, at most
constexpr int LabelledEvents = 6;         // markers with a caption in the drawing
constexpr int ListedEvents = 12;          // events listed in the legend
constexpr int ListedCentres = 8;          // moved centres drawn and listed
constexpr int NumberedSteps = 6;          // steps numbered along a fast-turning path
constexpr int DirectionArrows = 12;       // along the path
constexpr std::size_t PiecePoints = 1000; // points per polyline, so no attribute grows huge
// A band this many times larger than the path gets a view fitted to the path.
constexpr double FittedBand = 3;
constexpr double HalfTurn = 180; // degrees

const char* const PathColour = "#1f5fa8";
const char* const StartColour = "#2e9d3a";
const char* const CentreColour = "#222222";
const char* const MovedCentreColour = "#0f8a8a";
const char* const BandColour = "#8a8a8a";
const char* const StopColour = "#d62728";
const char* const ResetColour = "#e07b00";
const char* const ReverseColour = "#8e44ad";
const char* const ActionColour = "#111111";
const char* const NoteColour = "#555555";
const char* const WarningColour = "#b35900";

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

const char* colourOf(scenario::StepEvent kind) {
    switch (kind) {
    case scenario::StepEvent::Stopped:
        return StopColour;
    case scenario::StepEvent::Reset:
        return ResetColour;
    default:
        return ReverseColour;
    }
}

// Object coordinates to SVG pixels: one scale both ways, y kept pointing down.
class View {
public:
    View(double minX, double minY, double maxX, double maxY, double drawLeft, double drawTop)
        : drawLeft_(drawLeft), drawTop_(drawTop) {
        const double extent = std::max({maxX - minX, maxY - minY, 20.0});
        const double margin = extent * 0.08;
        scale_ = std::min(DrawSize / (extent + 2 * margin), MaxZoom);
        const double shown = DrawSize / scale_;
        left_ = (minX + maxX) / 2 - shown / 2;
        top_ = (minY + maxY) / 2 - shown / 2;
    }
    Point at(double x, double y) const {
        return Point{drawLeft_ + (x - left_) * scale_, drawTop_ + (y - top_) * scale_};
    }
    double length(double objectPixels) const { return objectPixels * scale_; }
    double left() const { return left_; }
    double top() const { return top_; }
    double shown() const { return DrawSize / scale_; }
    double drawLeft() const { return drawLeft_; }
    double drawTop() const { return drawTop_; }
    Box area() const { return Box{drawLeft_, drawTop_, drawLeft_ + DrawSize, drawTop_ + DrawSize}; }

private:
    double drawLeft_;
    double drawTop_;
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

std::vector<double> gridLines(double from, double shown) {
    const double spacing = gridSpacing(shown);
    std::vector<double> lines;
    for (double v = std::ceil(from / spacing) * spacing; v <= from + shown; v += spacing) {
        lines.push_back(v);
    }
    return lines;
}

std::string axisLabel(double value) {
    return format("%.0f", value == 0 ? 0.0 : value);
}

void drawGrid(std::string& svg, const View& view) {
    const std::vector<double> xs = gridLines(view.left(), view.shown());
    const std::vector<double> ys = gridLines(view.top(), view.shown());
    const double top = view.drawTop();
    const double left = view.drawLeft();
    svg += "<g stroke=\"#ececec\" stroke-width=\"1\">\n";
    for (double x : xs) {
        const double px = view.at(x, 0).x;
        svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", px, top, px,
                      top + DrawSize);
    }
    for (double y : ys) {
        const double py = view.at(0, y).y;
        svg += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", left, py,
                      left + DrawSize, py);
    }
    svg += "</g>\n<g font-size=\"10\" fill=\"#777777\">\n";
    for (double x : xs) {
        const std::string label = axisLabel(x);
        svg += format("<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                      view.at(x, 0).x - textWidth(label, AxisFont) / 2, top + DrawSize + 14,
                      label.c_str());
    }
    for (double y : ys) {
        const std::string label = axisLabel(y);
        svg += format("<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                      left - 6 - textWidth(label, AxisFont), view.at(0, y).y + 3, label.c_str());
    }
    svg += "</g>\n";
    svg += format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
                  "stroke=\"#bbbbbb\"/>\n",
                  left, top, DrawSize, DrawSize);
}

void drawCross(std::string& svg, Point p, double size, const char* colour) {
    svg += format("<path d=\"M%.1f %.1fL%.1f %.1fM%.1f %.1fL%.1f %.1f\" stroke=\"%s\" "
                  "stroke-width=\"2\"/>\n",
                  p.x - size, p.y, p.x + size, p.y, p.x, p.y - size, p.x, p.y + size, colour);
}

void drawMarker(std::string& svg, scenario::StepEvent kind, Point p) {
    const char* colour = colourOf(kind);
    switch (kind) {
    case scenario::StepEvent::Stopped:
        svg += format("<rect x=\"%.1f\" y=\"%.1f\" width=\"12\" height=\"12\" fill=\"%s\" "
                      "stroke=\"white\"/>\n",
                      p.x - 6, p.y - 6, colour);
        break;
    case scenario::StepEvent::Reset:
        svg += format("<path d=\"M%.1f %.1fl7 7l-7 7l-7 -7z\" fill=\"%s\" stroke=\"white\"/>\n",
                      p.x, p.y - 7, colour);
        break;
    default:
        svg += format("<path d=\"M%.1f %.1fl7 12h-14z\" fill=\"%s\" stroke=\"white\"/>\n", p.x,
                      p.y - 7, colour);
    }
}

void drawActionMarker(std::string& svg, Point p, std::size_t number) {
    svg += format("<circle class=\"action-marker\" data-action=\"A%u\" cx=\"%.1f\" cy=\"%.1f\" "
                  "r=\"5\" fill=\"white\" stroke=\"%s\" stroke-width=\"2.5\"/>\n",
                  static_cast<unsigned>(number), p.x, p.y, ActionColour);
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

Box around(Point p, double half) {
    return Box{p.x - half, p.y - half, p.x + half, p.y + half};
}

// A caption on a white halo, so that it stays readable over the path; placed
// where it collides with nothing, or left out (the legend says it all).
bool drawCaption(std::string& svg, LabelPlacer& placer, Point p, double gap,
                 const std::string& text, const char* colour, const char* role) {
    double left = 0;
    double baseline = 0;
    if (!placer.place(p.x, p.y, gap, text, CaptionFont, left, baseline)) {
        return false;
    }
    svg += format("<text class=\"%s\" x=\"%.1f\" y=\"%.1f\" font-size=\"11\" fill=\"%s\" "
                  "stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\">%s</text>\n",
                  role, left, baseline, colour, escaped(text).c_str());
    return true;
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

// A segment between two positions, as one number: positions hold 16 bits.
std::uint64_t segmentKey(const run::StepResult& a, const run::StepResult& b) {
    auto bits = [](std::int32_t v) { return static_cast<std::uint64_t>(v & 0xFFFF); };
    return bits(a.x) | bits(a.y) << 16 | bits(b.x) << 32 | bits(b.y) << 48;
}

// For each segment i (placed[i] to placed[i + 1]): whether an earlier one is
// the same, so that a path that goes round the same points again is drawn once.
std::vector<bool> repeatedSegments(const std::vector<const run::StepResult*>& placed) {
    const std::size_t count = placed.size() > 1 ? placed.size() - 1 : 0;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = {segmentKey(*placed[i], *placed[i + 1]), static_cast<std::uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<bool> repeated(count, false);
    for (std::size_t i = 1; i < count; ++i) {
        if (keys[i].first == keys[i - 1].first) {
            repeated[keys[i].second] = true;
        }
    }
    return repeated;
}

// The largest turn of a step, in degrees with its sign, from the angular
// velocity read back before each step (truncated: 16000 reads 15999).
double fastestTurn(const run::Trajectory& trajectory) {
    double most = static_cast<double>(trajectory.initial.angularVelocity);
    for (const run::StepResult& step : trajectory.steps) {
        if (std::abs(step.before.angularVelocity) > std::fabs(most)) {
            most = step.before.angularVelocity;
        }
    }
    return most / units::VelocityScale;
}

struct CentreChange {
    std::uint32_t step; // first step that ran about it
    std::int32_t x;
    std::int32_t y;
};

// Each centre the get codes reported before a step, in the order first seen.
std::vector<CentreChange> centres(const run::Trajectory& trajectory) {
    std::vector<CentreChange> seen{{0, trajectory.initial.centreX, trajectory.initial.centreY}};
    std::set<std::pair<std::int32_t, std::int32_t>> known{
        {trajectory.initial.centreX, trajectory.initial.centreY}};
    for (const run::StepResult& step : trajectory.steps) {
        if (known.insert({step.before.centreX, step.before.centreY}).second) {
            seen.push_back(CentreChange{step.step, step.before.centreX, step.before.centreY});
        }
    }
    return seen;
}

class LegendWriter {
public:
    LegendWriter(std::string& svg, double left, double top) : svg_(svg), left_(left), y_(top) {}
    void heading(const std::string& text) {
        y_ += 8;
        svg_ += format("<text x=\"%.1f\" y=\"%.1f\" font-weight=\"bold\">%s</text>\n", left_, y_,
                       escaped(text).c_str());
        y_ += LineHeight;
    }
    // Wrapped to the legend's width; continuation lines indented a little more.
    void line(const std::string& text, const char* colour = nullptr, double indent = LegendIndent,
              double fontSize = LegendFont) {
        const std::vector<std::string> lines =
            wrapText(text, fontSize, LegendWidth - indent - 10 - Margin);
        const double lineHeight = fontSize < LegendFont ? LineHeight - 3 : LineHeight;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            svg_ += format(
                "<text x=\"%.1f\" y=\"%.1f\"%s%s>%s</text>\n", left_ + indent + (i == 0 ? 0 : 10),
                y_, colour != nullptr ? format(" fill=\"%s\"", colour).c_str() : "",
                fontSize != LegendFont ? format(" font-size=\"%.0f\"", fontSize).c_str() : "",
                escaped(lines[i]).c_str());
            y_ += lineHeight;
        }
    }
    // A key entry: the symbol is drawn by `draw` at the given point.
    template <typename Draw>
    void key(const std::string& text, Draw draw) {
        draw(Point{left_ + 10, y_ - 4});
        line(text, nullptr, 28);
    }
    double y() const { return y_; }

private:
    std::string& svg_;
    double left_;
    double y_;
};

} // namespace

std::string svgPicture(const run::Trajectory& trajectory,
                       const std::vector<run::MovementEvent>& events, const PictureLegend& legend) {
    const run::Readback& initial = trajectory.initial;
    const bool spiral = spiralRuns(trajectory);
    const bool controls =
        std::any_of(trajectory.events.begin(), trajectory.events.end(), [](const auto& applied) {
            return applied.event.type == scenario::EventType::Control;
        });

    std::vector<const run::StepResult*> placed;
    for (const run::StepResult& step : trajectory.steps) {
        if (step.moving != 0) {
            placed.push_back(&step);
        }
    }
    const std::vector<CentreChange> allCentres = centres(trajectory);
    const std::size_t drawnCentres = std::min<std::size_t>(allCentres.size(), ListedCentres + 1);

    // What the view must hold: the path and the centres, and the band when it
    // is not much larger than they are.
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
    for (std::size_t i = 0; i < drawnCentres; ++i) {
        include(allCentres[i].x, allCentres[i].y);
    }
    const double band = std::max({static_cast<double>(initial.minSpiralRadius),
                                  static_cast<double>(initial.maxSpiralRadius), 0.0});
    const double pathExtent = std::max({maxX - minX, maxY - minY, 20.0});
    const bool fitted = spiral && 2 * band > FittedBand * pathExtent;
    if (spiral && !fitted) {
        include(initial.centreX - band, initial.centreY - band);
        include(initial.centreX + band, initial.centreY + band);
    }

    // The left margin holds the y axis's widest label.
    double axisWidth = 0;
    {
        const View probe(minX, minY, maxX, maxY, 0, 0);
        for (double y : gridLines(probe.top(), probe.shown())) {
            axisWidth = std::max(axisWidth, textWidth(axisLabel(y), AxisFont));
        }
    }
    const double drawLeft = std::max(50.0, Margin + axisWidth + 6);
    const double legendLeft = drawLeft + DrawSize + LegendGap;
    const double width = legendLeft + LegendWidth;
    const double textRoom = width - drawLeft - Margin;

    std::string body;
    body += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    double headY = 28;
    for (const std::string& line : wrapText(legend.title, TitleFont, textRoom, true)) {
        body += format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"20\" font-weight=\"bold\">%s"
                       "</text>\n",
                       drawLeft, headY, escaped(line).c_str());
        headY += 24;
    }
    headY -= 6;
    for (const std::string& line : wrapText(legend.subtitle, SubtitleFont, textRoom)) {
        body += format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"12\" fill=\"%s\">%s</text>\n",
                       drawLeft, headY, NoteColour, escaped(line).c_str());
        headY += 16;
    }
    const double drawTop = headY + 6;
    const View view(minX, minY, maxX, maxY, drawLeft, drawTop);
    drawGrid(body, view);
    LabelPlacer placer(view.area());

    body += format("<clipPath id=\"drawing\"><rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" "
                   "height=\"%.1f\"/></clipPath>\n<g clip-path=\"url(#drawing)\">\n",
                   drawLeft, drawTop, DrawSize, DrawSize);

    const Point centre = view.at(initial.centreX, initial.centreY);
    if (spiral) {
        for (std::int32_t radius : {initial.minSpiralRadius, initial.maxSpiralRadius}) {
            body += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" "
                           "stroke=\"%s\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                           centre.x, centre.y, view.length(std::max(radius, 0)), BandColour);
        }
    }

    // The path in pieces of bounded length, broken where the movement reset
    // and jumped back to its start or wrapped at the 16-bit limit, and drawn
    // once where it goes over the same segment again.
    std::set<std::uint32_t> resetSteps;
    for (const run::MovementEvent& event : events) {
        if (event.kind == scenario::StepEvent::Reset) {
            resetSteps.insert(event.step);
        }
    }
    const std::vector<bool> repeated = repeatedSegments(placed);
    std::string points;
    std::size_t pointCount = 0;
    auto flush = [&] {
        if (pointCount > 1) {
            body += format("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" "
                           "stroke-width=\"2\" stroke-linejoin=\"round\"/>\n",
                           points.c_str(), PathColour);
        }
        points.clear();
        pointCount = 0;
    };
    auto addPoint = [&](const run::StepResult& step) {
        const Point p = view.at(step.x, step.y);
        points += format("%s%.1f,%.1f", points.empty() ? "" : " ", p.x, p.y);
        ++pointCount;
    };
    bool wrapped = false;
    std::set<std::uint64_t> jumps;
    // A centre moved between two steps (a move of the object, or a code) makes the object jump
    // there: no path leads from the one place to the other.
    std::set<std::uint32_t> centreJumps;
    for (std::size_t i = 1; i < trajectory.steps.size(); ++i) {
        const run::Readback& before = trajectory.steps[i].before;
        const run::Readback& last = trajectory.steps[i - 1].after;
        if (before.centreX != last.centreX || before.centreY != last.centreY) {
            centreJumps.insert(trajectory.steps[i].step);
        }
    }
    auto jumpsBetween = [&](const run::StepResult& a, const run::StepResult& b) {
        return resetSteps.count(a.step) != 0 ||
               centreJumps.lower_bound(a.step + 1) != centreJumps.upper_bound(b.step);
    };
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
        const run::StepResult& a = *placed[i];
        const run::StepResult& b = *placed[i + 1];
        if (jumpsBetween(a, b)) {
            flush();
            if (jumps.insert(segmentKey(a, b)).second) {
                const Point p = view.at(a.x, a.y);
                const Point q = view.at(b.x, b.y);
                const char* colour =
                    resetSteps.count(a.step) != 0 ? ResetColour : MovedCentreColour;
                body += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" "
                               "stroke=\"%s\" stroke-width=\"1\" stroke-dasharray=\"3 4\"/>\n",
                               p.x, p.y, q.x, q.y, colour);
            }
            continue;
        }
        if (wrapsBetween(a, b)) {
            flush();
            wrapped = true;
            continue;
        }
        if (repeated[i] || pointCount >= PiecePoints) {
            flush();
            if (repeated[i]) {
                continue;
            }
        }
        if (pointCount == 0) {
            addPoint(a);
        }
        addPoint(b);
    }
    flush();

    // Arrowheads show the way the object travels, reversals included.
    if (placed.size() >= 2) {
        const std::size_t every = std::max<std::size_t>(1, placed.size() / DirectionArrows);
        for (std::size_t i = every / 2; i + 1 < placed.size(); i += every) {
            if (jumpsBetween(*placed[i], *placed[i + 1]) ||
                wrapsBetween(*placed[i], *placed[i + 1])) {
                continue;
            }
            const Point a = view.at(placed[i]->x, placed[i]->y);
            const Point b = view.at(placed[i + 1]->x, placed[i + 1]->y);
            drawArrow(body, b, b.x - a.x, b.y - a.y);
        }
    }

    // Markers, each keeping its place clear of captions.
    drawCross(body, centre, 8, CentreColour);
    placer.take(around(centre, 8));
    for (std::size_t i = 1; i < drawnCentres; ++i) {
        const Point p = view.at(allCentres[i].x, allCentres[i].y);
        drawCross(body, p, 7, MovedCentreColour);
        placer.take(around(p, 7));
    }
    Point start{0, 0};
    if (!placed.empty()) {
        start = view.at(placed.front()->x, placed.front()->y);
        const Point end = view.at(placed.back()->x, placed.back()->y);
        if (placed.size() > 1) {
            body += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"white\" "
                           "stroke=\"%s\" stroke-width=\"2\"/>\n",
                           end.x, end.y, PathColour);
            placer.take(around(end, 6));
        }
        body += format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"6\" fill=\"%s\" stroke=\"white\"/>\n",
                       start.x, start.y, StartColour);
        placer.take(around(start, 7));
    }
    std::set<std::pair<int, std::pair<std::int32_t, std::int32_t>>> marked;
    std::vector<std::pair<Point, const run::MovementEvent*>> eventMarks;
    for (const run::MovementEvent& event : events) {
        if (!marked.insert({static_cast<int>(event.kind), {event.x, event.y}}).second) {
            continue;
        }
        const Point p = view.at(event.x, event.y);
        drawMarker(body, event.kind, p);
        placer.take(around(p, 7));
        eventMarks.emplace_back(p, &event);
    }
    // Each applied action where it shows: the placement of the step it came
    // before, or the last one before that when the step did not move.
    std::vector<Point> actionMarks;
    {
        std::size_t next = 0;
        const run::StepResult* lastPlaced = nullptr;
        for (const scenario::AppliedEvent& applied : trajectory.events) {
            for (; next < trajectory.steps.size() &&
                   trajectory.steps[next].step <= applied.event.step;
                 ++next) {
                if (trajectory.steps[next].moving != 0) {
                    lastPlaced = &trajectory.steps[next];
                }
            }
            const Point p = lastPlaced != nullptr ? view.at(lastPlaced->x, lastPlaced->y) : centre;
            actionMarks.push_back(p);
            drawActionMarker(body, p, actionMarks.size());
            placer.take(around(p, 6));
        }
    }
    body += "</g>\n";

    // Captions, most telling first: each goes where it hides no other.
    if (spiral) {
        const std::int32_t radii[] = {initial.minSpiralRadius, initial.maxSpiralRadius};
        const char* const names[] = {"min", "max"};
        for (int i = 0; i < 2; ++i) {
            const double r = view.length(std::max(radii[i], 0));
            // The first point of the circle, from the upper right round, that carries it.
            for (double degrees : {45.0, 135.0, 315.0, 225.0, 90.0, 270.0, 0.0, 180.0}) {
                const double a = degrees * 3.14159265358979 / 180;
                const Point on{centre.x + r * std::cos(a), centre.y - r * std::sin(a)};
                if (r >= 12 && drawCaption(body, placer, on, 4,
                                           format("%s %d", names[i], static_cast<int>(radii[i])),
                                           BandColour, "band-caption")) {
                    break;
                }
            }
        }
    }
    if (!placed.empty()) {
        drawCaption(body, placer, start, 9, "start", StartColour, "caption");
    }
    int labelled = 0;
    for (const auto& [p, event] : eventMarks) {
        if (labelled < LabelledEvents &&
            drawCaption(body, placer, p, 9, format("step %u", static_cast<unsigned>(event->step)),
                        colourOf(event->kind), "caption")) {
            ++labelled;
        }
    }
    for (std::size_t i = 0; i < actionMarks.size(); ++i) {
        drawCaption(body, placer, actionMarks[i], 8, format("A%u", static_cast<unsigned>(i + 1)),
                    ActionColour, "caption");
    }
    for (std::size_t i = 1; i < drawnCentres; ++i) {
        drawCaption(body, placer, view.at(allCentres[i].x, allCentres[i].y), 8,
                    format("centre from step %u", static_cast<unsigned>(allCentres[i].step)),
                    MovedCentreColour, "caption");
    }
    const double turn = fastestTurn(trajectory);
    const bool fast = std::fabs(turn) > HalfTurn && placed.size() > 1;
    if (fast) {
        for (std::size_t i = 0; i < placed.size() && i < NumberedSteps; ++i) {
            const Point p = view.at(placed[i]->x, placed[i]->y);
            drawCaption(body, placer, p, 6, std::to_string(placed[i]->step), PathColour,
                        "step-number");
        }
    }

    // The legend.
    body += "<g font-size=\"13\">\n";
    LegendWriter text(body, legendLeft, drawTop + 10);
    text.heading("Settings");
    for (const auto& [name, value] : legend.settings) {
        text.line(name + " " + value);
    }
    if (!spiral) {
        text.line("The spiral is off (spiralVelocity 0): the radius stays, and the band is not "
                  "drawn.",
                  NoteColour);
    }
    if (!legend.warnings.empty()) {
        text.heading("Warnings");
        for (const std::string& warning : legend.warnings) {
            text.line(warning, WarningColour);
        }
    }
    if (!legend.actions.empty()) {
        text.heading(controls ? "Events (A1, A2, ... on the path)"
                              : "Actions (A1, A2, ... on the path)");
        for (std::size_t i = 0; i < legend.actions.size(); ++i) {
            text.line(format("A%u %s", static_cast<unsigned>(i + 1), legend.actions[i].c_str()));
        }
    }
    text.heading("What happened");
    const std::size_t moved = placed.size();
    text.line(format("%u of %u steps moved the object", static_cast<unsigned>(moved),
                     static_cast<unsigned>(trajectory.steps.size())));
    text.line("centre " + pair(initial.centreX, initial.centreY));
    for (std::size_t i = 1; i < drawnCentres; ++i) {
        text.line(format("centre moved to %s before step %u",
                         pair(allCentres[i].x, allCentres[i].y).c_str(),
                         static_cast<unsigned>(allCentres[i].step)),
                  MovedCentreColour);
    }
    if (allCentres.size() > drawnCentres) {
        text.line(
            format("and %u more centres", static_cast<unsigned>(allCentres.size() - drawnCentres)));
    }
    if (trajectory.steps.empty()) {
        text.line("No step was run (--steps 0).", NoteColour);
    } else if (moved == 0) {
        text.line("It never moved: " + legend.neverMoved + ".", NoteColour);
    } else {
        text.line(format("start %s at step %u", pair(placed.front()->x, placed.front()->y).c_str(),
                         static_cast<unsigned>(placed.front()->step)),
                  StartColour);
        text.line(format("last point %s at step %u",
                         pair(placed.back()->x, placed.back()->y).c_str(),
                         static_cast<unsigned>(placed.back()->step)));
    }
    for (std::size_t i = 0; i < events.size() && i < ListedEvents; ++i) {
        text.line(format("step %u: %s at %s", static_cast<unsigned>(events[i].step),
                         scenario::Describe(events[i].kind),
                         pair(events[i].x, events[i].y).c_str()),
                  colourOf(events[i].kind));
    }
    if (events.size() > ListedEvents) {
        text.line(format("and %u more", static_cast<unsigned>(events.size() - ListedEvents)));
    }
    if (fast) {
        text.line("A step turns about " + units::Decimal(std::round(std::fabs(turn))) +
                      " degrees, more than half a turn: the object " +
                      units::ApparentMotion(std::round(turn)) +
                      ", and the arrows show that apparent motion. The numbers along the path "
                      "give the order of the first steps.",
                  NoteColour);
    }
    if (fitted) {
        text.line(format("The view is fitted to the path: the spiral band (%d to %d) is much "
                         "larger, and only its parts inside the view are drawn.",
                         static_cast<int>(initial.minSpiralRadius),
                         static_cast<int>(initial.maxSpiralRadius)),
                  NoteColour);
    }
    if (wrapped) {
        text.line("The position wrapped at the 16-bit limit; the path breaks where it jumps "
                  "across.",
                  NoteColour);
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
    if (drawnCentres > 1) {
        text.key(controls ? "centre moved by an action or a control" : "centre moved by an action",
                 [&](Point p) { drawCross(body, p, 7, MovedCentreColour); });
        text.key("the jump the move of the centre makes", [&](Point p) {
            body += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                           "stroke-width=\"1\" stroke-dasharray=\"3 4\"/>\n",
                           p.x - 9, p.y, p.x + 9, p.y, MovedCentreColour);
        });
    }
    if (spiral) {
        text.key("spiral band: min and max spiral radius", [&](Point p) {
            body += format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                           "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
                           p.x - 9, p.y, p.x + 9, p.y, BandColour);
        });
    }
    if (!actionMarks.empty()) {
        text.key(controls ? "action or control applied before that step's move"
                          : "action applied before that step's move",
                 [&](Point p) {
                     body += format(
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
        const bool shown = std::any_of(events.begin(), events.end(), [&](const auto& event) {
            return colourOf(event.kind) == colourOf(entry.kind);
        });
        if (shown) {
            text.key(entry.caption, [&](Point p) { drawMarker(body, entry.kind, p); });
        }
    }
    text.line("x grows to the right and y downwards, as on the game screen; units are pixels. "
              "A positive angular velocity turns anticlockwise.",
              NoteColour, 0, NoteFont);
    body += "</g>\n";

    const double height = std::max(drawTop + DrawSize + 30, text.y() + 10);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                  "viewBox=\"0 0 %.0f %.0f\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n",
                  width, height, width, height);
    svg += format("<title>%s</title>\n", escaped(legend.title + ": " + legend.subtitle).c_str());
    svg += body;
    svg += "</svg>\n";
    return svg;
}

} // namespace render
