// The pieces of text and the colours that every part of the picture shares.
#include "picture/picture_style.h"

namespace picture {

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

} // namespace picture
