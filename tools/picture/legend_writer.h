#pragma once
// Lines of the picture's legend, one below another, wrapped to its width.

#include "picture/picture_style.h"
#include "picture/svg_text.h"
#include "text/text_format.h"
#include "text/xml_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace picture {

class LegendWriter {
public:
    LegendWriter(std::string& svg, double left, double top) : svg_(svg), left_(left), y_(top) {}
    void Heading(const std::string& text) {
        y_ += 8;
        svg_ += Format("<text x=\"%.1f\" y=\"%.1f\" font-weight=\"bold\">%s</text>\n", left_, y_,
                       XmlEscaped(text).c_str());
        y_ += LineHeight;
    }
    // Wrapped to the legend's width; continuation lines indented a little more.
    void Line(const std::string& text, const char* colour = nullptr, double indent = LegendIndent,
              double fontSize = LegendFont) {
        const std::vector<std::string> lines =
            WrapText(text, fontSize, LegendWidth - indent - 10 - Margin);
        const double lineHeight = fontSize < LegendFont ? LineHeight - 3 : LineHeight;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            svg_ += Format(
                "<text x=\"%.1f\" y=\"%.1f\"%s%s>%s</text>\n", left_ + indent + (i == 0 ? 0 : 10),
                y_, colour != nullptr ? Format(" fill=\"%s\"", colour).c_str() : "",
                fontSize != LegendFont ? Format(" font-size=\"%.0f\"", fontSize).c_str() : "",
                XmlEscaped(lines[i]).c_str());
            y_ += lineHeight;
        }
    }
    // A key entry: the symbol is drawn by `draw` at the given point.
    template <typename Draw>
    void Key(const std::string& text, Draw draw) {
        draw(Point{left_ + 10, y_ - 4});
        Line(text, nullptr, 28);
    }
    double Y() const { return y_; }

private:
    std::string& svg_;
    double left_;
    double y_;
};

} // namespace picture
