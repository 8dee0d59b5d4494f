#pragma once
// Text in the pictures: its measure, its wrapping, and captions placed clear of each other,
// laid out without a font at hand: every character is taken as one fixed width, wide enough
// for the digits and lower case of common sans-serif faces, so a line measured here does not
// run past what it was measured against. The picture tests measure with the same widths.

#include <string>
#include <vector>

namespace picture {

inline constexpr double CharWidth = 0.64;     // of the font size, per character
inline constexpr double BoldCharWidth = 0.70; // the same, bold
inline constexpr double Ascent = 0.78;        // of the font size, above the baseline
inline constexpr double Descent = 0.24;       // below it

double TextWidth(const std::string& text, double fontSize, bool bold = false);

// Splits at spaces into lines of at most `width`; a word longer than that is
// cut into pieces that fit.
std::vector<std::string> WrapText(const std::string& text, double fontSize, double width,
                                  bool bold = false);

struct Box {
    double left;
    double top;
    double right;
    double bottom;
    bool Overlaps(const Box& other) const;
    bool Inside(const Box& area) const;
};

// The box of a text drawn with text-anchor="start" at (x, baseline).
Box TextBox(double x, double baseline, const std::string& text, double fontSize, bool bold = false);

// Finds a free place for each caption near its point: tries the sides and
// corners around it at growing distances, inside the area, clear of every box
// taken so far (markers and the captions already placed).
class LabelPlacer {
public:
    explicit LabelPlacer(Box area) : area_(area) {}
    void Take(const Box& box) { taken_.push_back(box); }
    // On success gives the start of the baseline and takes the caption's box.
    bool Place(double x, double y, double gap, const std::string& text, double fontSize,
               double& left, double& baseline);

private:
    Box area_;
    std::vector<Box> taken_;
};

} // namespace picture
