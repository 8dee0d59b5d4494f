// The pieces of text and the colours that every part of the picture shares.
#include "render/picture_style.h"

namespace orvant::mvxhost::render {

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
