#pragma once

// A run as an author describes it: where the definition comes from (a stored record, if any,
// then setting changes in order), how many steps, the events before steps, and the game's frame
// rate that its times are said at. The command line,
// the page's query, its event field and a scenario file all read into this.

#include "scenario/event.h"
#include "scenario/formation.h"
#include "scenario/frame_rate.h"
#include "scenario/limits.h"
#include "scenario/setting_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

struct Scenario {
    bool hasRecord = false;
    std::vector<std::uint8_t> record; // loaded first, when there is one
    std::vector<SettingChange> changes;
    std::uint32_t steps = DefaultSteps;
    std::vector<Event> events; // in the order given
    std::uint32_t framesPerSecond = DefaultFramesPerSecond;
    Formation formation; // one object unless a link or the command line says more
};

// What was refused, in words, with the field or key it belongs to ("radius", "steps",
// "actions", "record", "keys", "line 3"): one problem per kind, which a page shows as one line
// and replaces once that field is fixed.
struct Problem {
    std::string kind;
    std::string text;
};

struct ParsedEvents {
    std::vector<Event> events; // those taken, in the order given
    std::vector<Event> beyond; // read whole but after the last step, so not taken: more steps
                               // would take them
    std::vector<Problem> problems;
};

struct ParsedScenario {
    Scenario scenario;         // what was taken; each refused part keeps its default
    std::vector<Event> beyond; // the link's events after its last step
    std::vector<Problem> problems;
};

// Events separated by commas, as a link and the page's field hold them, their times at the frame
// rate given; a text of blanks holds none, and an empty item among others is refused as a bad
// event is. Events after the last step are refused. The problems have the kind given, and say
// what became of the refused events: the ending ("left out" where the others are taken).
ParsedEvents ParseEventList(const std::string& text, std::uint32_t steps,
                            std::uint32_t framesPerSecond, const std::string& kind = "actions",
                            const std::string& ending = "left out");

struct FileEvent {
    Event event;
    std::size_t line{}; // from 1
};

struct ParsedFile {
    std::vector<FileEvent> events;
    std::vector<Problem> problems; // one per bad line, its kind naming it: "line 3"
};

// One event a line, its time at the frame rate given; # starts a comment at the start of a line
// or after a blank (stop@50#2 names an object), blank lines are skipped. The steps are not known
// yet, so no event is refused for its step.
ParsedFile ParseScenarioFile(const std::string& text, std::uint32_t framesPerSecond);

// A run's length as --steps and a link's steps= take it: 0 to MaxSteps steps, or a time at the
// frame rate ("8s": 480 steps at 60 frames per second).
Parsed<std::uint32_t> ParseSteps(const std::string& text, std::uint32_t framesPerSecond);

// A page's query: radius=120&onCompletion=reset&steps=300&fps=50&actions=E,E,...&record=HEX, or a
// whole address holding one; a formation's objects=N, spread=A:B, spreadRadius=A:B and N.NAME=V
// (formation.h). A per-object setting or an event for an object the formation does not have is
// refused. A repeated key counts with its last value, and says so. The steps
// and the events' times are read at the link's frame rate, wherever fps= stands.
ParsedScenario ParseQuery(const std::string& text);

// The refusal of an event after the last step, or "" for one within the run.
std::string AfterLastStep(const Event& event, std::uint32_t steps);

// The events in the order they are applied: by step, in the order given within a step.
std::vector<Event> Scheduled(const std::vector<Event>& events);

// The same order as positions in `events`.
std::vector<std::size_t> ScheduledOrder(const std::vector<Event>& events);

} // namespace scenario
