// The pieces of text and the colours that every part of the picture shares.
#include "render/picture_style.h"

namespace orvant::mvxhost::render {

std::string Escaped(const std::string& text) {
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

const char* ColourOf(scenario::StepEvent kind) {
    switch (kind) {
    case scenario::StepEvent::Stopped:
        return StopColour;
    case scenario::StepEvent::Reset:
        return ResetColour;
    default:
        return ReverseColour;
    }
}

} // namespace orvant::mvxhost::render
