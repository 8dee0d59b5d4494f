// Text in the pictures measured with fixed widths, wrapped, and placed clear of other marks.
#include "picture/svg_text.h"

#include <algorithm>

namespace picture {
namespace {

// Characters, not bytes: a UTF-8 continuation byte adds nothing.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace

// Ten characters at size 12 measure 10 * 12 * 0.64 = 76.8, or 84 in bold.
double TextWidth(const std::string& text, double fontSize, bool bold) {
    return static_cast<double>(Characters(text)) * fontSize * (bold ? BoldCharWidth : CharWidth);
}

std::vector<std::string> WrapText(const std::string& text, double fontSize, double width,
                                  bool bold) {
    const double perCharacter = fontSize * (bold ? BoldCharWidth : CharWidth);
    // At least one character to a line: with 0 the cutting loop below would take nothing off a
    // word and never end. A width of 100 at size 12 gives 100 / 7.68, so 13.
    const std::size_t most =
        std::max<std::size_t>(1, static_cast<std::size_t>(width / perCharacter));
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // Still runs when start equals the size, so an empty text or a trailing space gives an empty
    // last word.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string word = text.substr(start, end - start);
        // The line so far goes out first, to keep the order. With 5 to a line, a word of 12
        // characters gives two full pieces, and the last 2 stay in `word` for later words to join.
        while (Characters(word) > most) {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            std::size_t cut = 0;
            for (std::size_t taken = 0; cut < word.size() && taken < most; ++taken) {
                ++cut;
                // Takes the continuation bytes along, so a cut never falls inside a character.
                while (cut < word.size() &&
                       (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) {
                    ++cut;
                }
            }
            lines.push_back(word.substr(0, cut));
            word = word.substr(cut);
        }
        if (line.empty()) {
            line = word;
        } else if (Characters(line) + 1 + Characters(word) <= most) {
            line += " " + word;
        } else {
            // With 13 to a line, 7 characters and a word of 6 need 14 with the space between, so
            // the word starts the next line.
            lines.push_back(line);
            line = word;
        }
        start = end + 1;
    }
    // An empty text gives one empty line, so the result always has a line.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// Strict comparisons: boxes that merely share an edge do not overlap.
bool Box::Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

bool Box::Inside(const Box& area) const {
    return left >= area.left && right <= area.right && top >= area.top && bottom <= area.bottom;
}

// As y grows downwards, size 10 at baseline 100 spans 92.2 to 102.4.
Box TextBox(double x, double baseline, const std::string& text, double fontSize, bool bold) {
    return Box{x, baseline - Ascent * fontSize, x + TextWidth(text, fontSize, bold),
               baseline + Descent * fontSize};
}

// The first free spot wins, and it stays taken for later captions, so the order of calls matters.
// `gap` must be above 0, since the distance grows by it. On failure `left`, `baseline` and the
// taken boxes are unchanged. The width is that of regular type, not bold.
bool LabelPlacer::Place(double x, double y, double gap, const std::string& text, double fontSize,
                        double& left, double& baseline) {
    const double width = TextWidth(text, fontSize);
    const double up = Ascent * fontSize;
    const double down = Descent * fontSize;
    // The box's left edge and baseline for each side, at a distance d.
    struct Side {
        double horizontal; // -1 left of the point, 0 centred, 1 right of it
        double vertical;   // -1 above, 0 level, 1 below
    };
    const Side sides[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    // All eight sides are tried before moving further out: a gap of 6 gives 6, 12, 18 and 24.
    for (double d = gap; d <= gap * 4; d += gap) {
        for (const Side& side : sides) {
            const double boxLeft = side.horizontal > 0   ? x + d
                                   : side.horizontal < 0 ? x - d - width
                                                         : x - width / 2;
            // Sets the box's edge, not its baseline, d from the point. Level at size 10, the
            // baseline is y + 2.7 and the box runs from y - 5.1 to y + 5.1.
            const double boxBaseline = side.vertical < 0   ? y - d - down
                                       : side.vertical > 0 ? y + d + up
                                                           : y + (up - down) / 2;
            const Box box = TextBox(boxLeft, boxBaseline, text, fontSize);
            if (!box.Inside(area_)) {
                continue;
            }
            bool free = true;
            for (const Box& other : taken_) {
                if (box.Overlaps(other)) {
                    free = false;
                    break;
                }
            }
            if (free) {
                taken_.push_back(box);
                left = boxLeft;
                baseline = boxBaseline;
                return true;
            }
        }
    }
    return false;
}

} // namespace picture
