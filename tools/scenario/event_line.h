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

// "step 50: setRadius (2349) with 120 returned 0; getRadius reads 120 pixels", "step 50: stop",
// "step 90: setPosition (300, 300)". A number read back (a getter's, getSpeed's, a setter's
// read-back) is never given as the movement's step, which it may not be: a setter's line says the
// step of the value set, beside what its getter reads.
std::string EventLine(const AppliedEvent& applied);

} // namespace scenario
