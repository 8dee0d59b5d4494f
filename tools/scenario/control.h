/*
 * Keeps one table row per control, with the name typed in an event, its arguments and a sentence
 * on its effect, so that reading, writing and describing events draw on the same data. A typed
 * name reaches its row through a linear search, an enum value by direct indexing. The indexing
 * holds only while row i carries the control whose value is i, which a static assertion checks at
 * compile time.
 */
#pragma once

// What the host's game does to a running movement between two steps, named as the runtime
// operations are: stop@50, setSpeed:13@60, setPosition:300:300@90.

#include <cstdint>
#include <cstring>

namespace scenario {

// The values run from 0 in the order written and serve as indices into Controls, so a new control
// needs its row at the same position.
enum class Control : std::uint8_t {
    Stop,
    Start,
    Reverse,
    Reset,
    SetSpeed,
    GetSpeed,
    SetPosition,
    SetXPosition,
    SetYPosition,
};

struct ControlWord {
    Control control;
    const char* name;
    std::uint32_t argumentCount;
    // Entries from argumentCount on are null, so a reader must stop at that count before making a
    // string of them.
    const char* argumentNames[2]; // as the form shows them: setPosition:X:Y@STEP
    const char* meaning;          // what the module does, in an author's words
};

inline constexpr ControlWord Controls[] = {
    {Control::Stop,
     "stop",
     0,
     {nullptr, nullptr},
     "the object stays where it is and counts as not moving; one start undoes any number of stops"},
    {Control::Start,
     "start",
     0,
     {nullptr, nullptr},
     "a stopped object carries on from where it stopped; a moving one is not changed"},
    {Control::Reverse,
     "reverse",
     0,
     {nullptr, nullptr},
     "turns the other way round the circle at the same rate; the speed read back keeps its sign"},
    {Control::Reset,
     "reset",
     0,
     {nullptr, nullptr},
     "brings back the centre, band, velocities, angle and radius of the settings, as the reset "
     "completion action does; stopped or moving and the completion action stay"},
    {Control::SetSpeed,
     "setSpeed",
     1,
     {"V", nullptr},
     "the angular velocity V, in degrees per 50 steps; its sign alone sets the direction"},
    {Control::GetSpeed,
     "getSpeed",
     0,
     {nullptr, nullptr},
     "returns the object's speed, in degrees per 50 steps, as last set"},
    {Control::SetPosition,
     "setPosition",
     2,
     {"X", "Y"},
     "moves the centre so that the next step places the object at (X, Y)"},
    {Control::SetXPosition,
     "setXPosition",
     1,
     {"X", nullptr},
     "moves the centre along x so that the next step places the object at x = X"},
    {Control::SetYPosition,
     "setYPosition",
     1,
     {"Y", nullptr},
     "moves the centre along y so that the next step places the object at y = Y"},
};
inline constexpr std::uint32_t ControlCount = sizeof Controls / sizeof Controls[0];

inline constexpr bool ControlsInOrder() {
    for (std::uint32_t i = 0; i < ControlCount; ++i) {
        if (static_cast<std::uint32_t>(Controls[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ControlsInOrder(), "one row per control, in the order of Control");

// Does no range check: the value must be one of the enumerators. The reference is to static data
// and never dangles.
inline const ControlWord& WordOf(Control control) {
    return Controls[static_cast<std::uint32_t>(control)];
}

// The control of that name, or null.
inline const ControlWord* FindControl(const char* name) {
    // The match is exact, case included: "setspeed" finds nothing.
    for (const ControlWord& word : Controls) {
        if (std::strcmp(word.name, name) == 0) {
            return &word;
        }
    }
    return nullptr;
}

} // namespace scenario
