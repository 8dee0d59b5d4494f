#pragma once

// A scenario written back: as a page's query, as an event list, and as the mvxhost command that
// makes the same run. Names stay names; only what differs from the defaults is written.

#include "scenario/event.h"
#include "scenario/formation.h"
#include "scenario/setting.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

// The definition as a front end reads it after the record and the changes.
struct DefinitionValues {
    std::uint32_t bits[SettingCount] = {}; // in the order of Settings; the switch: the flags word
    std::vector<std::uint8_t> record;      // what Save writes for the definition
};

// Whether the settings cannot say the definition (its flags word is neither 0 nor 1), so that
// only the stored record carries it.
bool NeedsRecord(const DefinitionValues& definition);

std::string FormatEventList(const std::vector<Event>& events);

// record=HEX when the settings cannot say the definition, else the changed settings; then a
// formation's objects=, spread=, spreadRadius= and N.NAME= (none for one object alone); then
// steps= and fps= when not the defaults, and actions= when there are any.
std::string FormatQuery(const DefinitionValues& definition, std::uint32_t steps,
                        std::uint32_t framesPerSecond, const std::vector<Event>& events,
                        const Formation& formation = Formation{});

// Where the author types the command: at a Windows prompt in the download's folder, or on Linux
// through Wine.
enum class CommandPrompt { Windows, Wine };

// mvxhost run orvant-circular.mvx [--record-hex HEX | --set NAME=VALUE...] [--objects N
// --spread A:B --spread-radius A:B --set N:NAME=VALUE...] --steps N [--fps N] [--action
// EVENT...] --csv circular.csv; --fps when not the default. Through Wine the command starts
// "wine mvxhost.exe".
std::string FormatCommandLine(const DefinitionValues& definition, std::uint32_t steps,
                              std::uint32_t framesPerSecond, const std::vector<Event>& events,
                              CommandPrompt prompt = CommandPrompt::Windows,
                              const Formation& formation = Formation{});

} // namespace scenario
