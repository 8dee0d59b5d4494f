#pragma once

// One thing done to the running movement before a step's Move, written NAME[:ARG[:ARG]]@STEP or
// NAME[:ARG[:ARG]]@TIME: an action code by name or number with its parameter (setRadius:120@50,
// 2349:120@50), a getter (getAngle@20, 2357@20) or a control of the host (stop@50, stop@2.5s,
// setPosition:300:300@90). Each argument follows a colon, so that a comma can separate events in
// a link. A time names a step at the scenario's frame rate (event_time.h). In a formation an
// event may name its object after the step: stop@50#2 for the second; no target, or #all, is
// every object.

#include "scenario/action_code.h"
#include "scenario/control.h"
#include "scenario/event_time.h"
#include "scenario/parsed.h"

#include <cstdint>
#include <string>

namespace scenario {

// An event's target when it names no object, or #all: every object of the formation.
inline constexpr std::uint32_t EveryObject = 0;

enum class EventType : std::uint8_t { ActionCode, Control };

struct Event {
    EventType type = EventType::ActionCode;
    std::int32_t code = 0; // an action code, known to the movement or not
    Control control = Control::Stop;
    bool named = false;            // the code was written by its name, and is written so again
    bool parameterWritten = false; // the code's parameter was written (a getter may leave it out)
    std::int32_t arguments[2] = {0, 0}; // the code's parameter, or the control's arguments
    std::uint32_t step = 1;             // applied before this Move, from 1
    bool timed = false;                 // written as a time, and written so again
    Time time;                          // the time written, which names `step`
    std::uint32_t target = EveryObject; // the object it is done to, from 1

    bool operator==(const Event& other) const;
    bool operator!=(const Event& other) const { return !(*this == other); }
};

// The event, or a refusal that quotes the text and says the form it should have; a time is
// taken at the frame rate given.
Parsed<Event> ParseEvent(const std::string& typed, std::uint32_t framesPerSecond);

// The event as it was written: a name stays a name, a number a number, a time a time, so that
// parsing the text again at the same frame rate gives the same event. A target is written #N;
// every object is written with none (#all reads the same).
std::string FormatEvent(const Event& event);

// What an unknown name's refusal ends with: "; known: " and every name an event takes. A list of
// refusals says it once.
std::string KnownNamesNote();

// setRadius, 2349 or stop: the event's name as written.
std::string EventName(const Event& event);

// The forms authors write: setRadius:VALUE@STEP, getRadius@STEP, setPosition:X:Y@STEP.
std::string CodeForm(const action::Code& code);
std::string ControlForm(const ControlWord& control);

} // namespace scenario
