#pragma once

// A setting as authors write it, NAME=VALUE, and back: the same words on the command line and
// in a link.

#include "scenario/parsed.h"
#include "scenario/setting.h"

#include <cstdint>
#include <string>

namespace scenario {

struct SettingChange {
    const Setting* setting = nullptr;
    std::uint32_t bits = 0; // the 32 bits the property carries; for the switch, 0 or 1
};

// The setting of that name, or a refusal that lists the known names (and a near one).
Parsed<const Setting*> ParseSettingName(const std::string& name);

// A value for the setting: a whole number (an unsigned setting also takes 0 to 4294967295, and
// a negative value as its 32 bits), a completion action's word, a switch's word.
Parsed<std::uint32_t> ParseSettingValue(const Setting& setting, const std::string& typed);

// NAME=VALUE.
Parsed<SettingChange> ParseSettingChange(const std::string& text);

// Whether the value can be written as the setting at all: the definition's flags word says
// "move at start" only as exactly 0 or 1; any other word needs the stored record.
bool CanSaySetting(const Setting& setting, std::uint32_t bits);

// The value as a link or a command line writes it: a completion action by its word, the switch
// as on or off, an unsigned setting unsigned. Only for a value that CanSaySetting.
std::string FormatSettingValue(const Setting& setting, std::uint32_t bits);

// The value as the definition holds it, as a signed or unsigned number, for a table of values.
std::int64_t SettingNumber(const Setting& setting, std::uint32_t bits);

} // namespace scenario
