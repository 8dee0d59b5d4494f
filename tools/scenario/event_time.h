#pragma once

// Times in seconds of the game, as an author writes them in a scenario: `stop@2.5s`, a run of
// `8s`. A time is exact (digits, never a double), so that it names one step at a frame rate or
// falls between two, and is written back as it was read.
//
// The rule, the same as the readout's TIME (the steps done over the frame rate): an event at a
// time is done before the first Move that starts at or after it. Move S starts when S - 1 steps
// are done, at (S - 1) / fps seconds, so `@T s` is step T * fps + 1 and the object stays where
// the page showed it at T seconds; `@0s` is step 1. A run of T seconds is T * fps steps. A time
// between two steps is refused, with the nearest times that name a step offered.

#include "scenario/parsed.h"

#include <cstdint>
#include <string>

namespace scenario {

// Seconds as whole + fraction / 10^places, the fraction without trailing zeros.
struct Time {
    std::uint32_t whole = 0;
    std::uint32_t fraction = 0;
    std::uint32_t places = 0; // 0 to MostTimePlaces

    bool operator==(const Time& other) const;
    bool operator!=(const Time& other) const { return !(*this == other); }
};

// More places than any step's time needs at a whole frame rate up to 1000 (1/512 has nine).
inline constexpr std::uint32_t MostTimePlaces = 9;
// No run is longer: a million steps at one frame per second.
inline constexpr std::uint32_t MostSeconds = 1000000;

// Whether the text is written as a time: it ends with the seconds' "s".
bool IsTimeText(const std::string& typed);

// "2.5s", "0s", "+.5 s": digits with at most one point, then "s"; no sign but +, no exponent,
// no more than MostTimePlaces decimals but zeros.
Parsed<Time> ParseTime(const std::string& typed);

// "2.5s": the time as it is written back, without trailing zeros.
std::string FormatTime(const Time& time);

// The step an event at that time is done before: time * fps + 1, or a refusal of a time
// between two steps that offers the nearest times naming a step and the two steps.
// `written` is the event up to its @ ("stop"), for the offers.
Parsed<std::uint32_t> EventStepAt(const Time& time, std::uint32_t framesPerSecond,
                                  const std::string& written);

// The steps of a run that long: time * fps, at most `most`; a time between two steps is
// refused as above.
Parsed<std::uint32_t> RunStepsIn(const Time& time, std::uint32_t framesPerSecond,
                                 std::uint32_t most);

} // namespace scenario
