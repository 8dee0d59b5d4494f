#pragma once

// What an author is told about an event: a warning before the run when the module will not take
// it as written, and one line when it is applied.

#include "scenario/event.h"

#include <cstdint>
#include <string>

namespace scenario {

struct AppliedEvent {
    Event event;
    std::int32_t result = 0;   // what Action or GetSpeed returned; 0 for the other controls
    std::int32_t readBack = 0; // a setter's value through its getter, setSpeed's through GetSpeed
};

// The words of the warning, or "" for an event the module takes as written: a code it does not
// know, a parameter it turns into 0 or ignores.
std::string EventWarning(const Event& event);

// "step 51 at 0.83 seconds: setRadius (2349) with 120 returned 0; getRadius reads 120 pixels",
// "step 151 at 2.5 seconds: stop", "step 91 at 1.5 seconds: setPosition (300, 300)": the step and
// the time it is done at, the frame rate's seconds of the steps before it (as the readout shows
// them when it is done). A number read back (a getter's, getSpeed's, a setter's read-back) is
// never given as the movement's step, which it may not be: a setter's line says the step of the
// value set, beside what its getter reads.
std::string EventLine(const AppliedEvent& applied, std::uint32_t framesPerSecond);

// "step 151 at 2.5 seconds": where an event at that step is done.
std::string EventPlace(std::uint32_t step, std::uint32_t framesPerSecond);

} // namespace scenario
