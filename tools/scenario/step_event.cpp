// The word for what a step did.
#include "scenario/step_event.h"

namespace scenario {

const char* Describe(StepEvent event) {
    switch (event) {
    case StepEvent::Stopped:
        return "stopped";
    case StepEvent::Reset:
        return "reset";
    case StepEvent::SpiralReversed:
        return "spiral reversed";
    case StepEvent::MovementReversed:
        return "movement reversed";
    case StepEvent::None:
        break;
    }
    return "";
}

} // namespace scenario
