#pragma once
// The legend's words that each host makes from its own reading of the definition: the settings'
// values and the subtitle, said the same way by mvxhost and the page.

#include "scenario/setting.h"

#include <cstdint>
#include <functional>
#include <string>

namespace picture {

// The module's word for a completion action 0 to 3, from its string table.
using CompletionWord = std::function<std::string(std::int32_t value)>;

// A setting's value as the legend lists it: unsigned ones as unsigned, a completion action with
// its word, the switch as on or off.
std::string SettingValueText(const scenario::Setting& setting, std::int32_t value,
                             const CompletionWord& completionWord);

// "orvant-circular.mvx, 100 steps, from record flags-3.rec": the module's file name, the run's
// length and where its record came from (`recordSource`, empty for none, already worded).
std::string Subtitle(const std::string& moduleFile, std::uint32_t steps,
                     const std::string& recordSource);

} // namespace picture
