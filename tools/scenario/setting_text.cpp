// Settings read from NAME=VALUE and written back in the same words.
#include "scenario/setting_text.h"

#include "scenario/completion.h"
#include "scenario/name_match.h"
#include "scenario/number_text.h"
#include "scenario/typed_text.h"

#include <vector>

namespace scenario {
namespace {

// Turns NAME=VALUE text into a row of the Settings table plus 32 raw bits, and turns such bits
// back into text. ParseSettingChange splits the text, resolves the name, then hands the row to
// ParseSettingValue, where the row's kind decides which words and numbers are taken. A refused
// name or value travels up as a Parsed problem with its wording unchanged. Before writing a value
// back with FormatSettingValue, a caller has to ask CanSaySetting, because the switch has words
// for two values only.
std::string KnownNames() {
    std::string known;
    for (const Setting& setting : Settings) {
        known += (known.empty() ? "" : ", ") + std::string(setting.name);
    }
    return known;
}

std::string CompletionChoices() {
    std::string words;
    for (std::int32_t i = 0; i < CompletionCount; ++i) {
        words += i == 0 ? "" : (i + 1 == CompletionCount ? " or " : ", ");
        words += CompletionWords[i];
    }
    return words;
}

} // namespace

Parsed<const Setting*> ParseSettingName(const std::string& name) {
    if (const Setting* setting = FindSetting(name.c_str())) {
        return Taken(setting);
    }
    std::vector<const char*> names;
    for (const Setting& setting : Settings) {
        names.push_back(setting.name);
    }
    return Refused<const Setting*>("unknown setting name " + Quoted(name) +
                                   DidYouMean(name, names) + " (known: " + KnownNames() + ")");
}

Parsed<std::uint32_t> ParseSettingValue(const Setting& setting, const std::string& typed) {
    const std::string text = Trimmed(typed);
    // A text that matches no completion word falls through to the number parser below, so this
    // kind takes both forms; a switch returns before it gets there.
    if (setting.kind == SettingKind::Completion) {
        for (std::int32_t i = 0; i < CompletionCount; ++i) {
            if (text == CompletionWords[i]) {
                return Taken(static_cast<std::uint32_t>(i));
            }
        }
    }
    if (setting.kind == SettingKind::Switch) {
        for (const SwitchWord& word : SwitchWords) {
            if (text == word.word) {
                return Taken(static_cast<std::uint32_t>(word.value));
            }
        }
        // The check box knows checked and not, written 1 and 0 as well: any other number is
        // refused rather than read as one of them.
        if (text == "1" || text == "0") {
            return Taken(static_cast<std::uint32_t>(text == "1" ? 1 : 0));
        }
        return Refused<std::uint32_t>(Quoted(typed) + " is no value for " + setting.name +
                                      ": it takes on or off (also yes or no, true or false, 1 "
                                      "or 0)");
    }
    // The lower end is INT32_MIN for unsigned settings too: -10 for radius passes and the cast
    // below stores it as 4294967286. A signed setting stops at 2147483647, since a larger number
    // would read back as negative.
    const std::int64_t maximum = setting.isUnsigned ? UINT32_MAX : INT32_MAX;
    const Parsed<std::int64_t> number = ParseWhole(text, INT32_MIN, maximum);
    if (number.Ok()) {
        return Taken(static_cast<std::uint32_t>(number.value));
    }
    const std::string name = setting.name;
    if (setting.kind == SettingKind::Completion) {
        return Refused<std::uint32_t>(Quoted(typed) + " is no value for " + name + ": it takes " +
                                      CompletionChoices() +
                                      ", or a whole number (0 to 3 are those four, in order)");
    }
    return Refused<std::uint32_t>(name + ": " + number.problem);
}

Parsed<SettingChange> ParseSettingChange(const std::string& text) {
    // Only the first '=' separates; later ones stay in the value. The name is trimmed here, the
    // value inside ParseSettingValue, which needs the untrimmed text for its messages.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        return Refused<SettingChange>("a setting is written NAME=VALUE, not " + Quoted(text));
    }
    const Parsed<const Setting*> setting = ParseSettingName(Trimmed(text.substr(0, equals)));
    if (!setting.Ok()) {
        return Refused<SettingChange>(setting.problem);
    }
    const Parsed<std::uint32_t> bits = ParseSettingValue(*setting.value, text.substr(equals + 1));
    if (!bits.Ok()) {
        return Refused<SettingChange>(bits.problem);
    }
    // The pointer leads into the constant Settings table, so it outlives this call and nobody
    // frees it.
    return Taken(SettingChange{setting.value, bits.value});
}

bool CanSaySetting(const Setting& setting, std::uint32_t bits) {
    return setting.kind != SettingKind::Switch || bits <= 1;
}

// For the switch, bits of 3 would come out as "on" and read back as 1, which is why CanSaySetting
// must hold first. A completion value without a word is written as a signed number.
std::string FormatSettingValue(const Setting& setting, std::uint32_t bits) {
    const auto value = static_cast<std::int32_t>(bits);
    switch (setting.kind) {
    case SettingKind::Completion:
        if (const char* word = CompletionWord(value)) {
            return word;
        }
        return std::to_string(value);
    case SettingKind::Switch:
        return bits != 0 ? "on" : "off";
    case SettingKind::Number:
        break;
    }
    return std::to_string(SettingNumber(setting, bits));
}

std::int64_t SettingNumber(const Setting& setting, std::uint32_t bits) {
    return setting.isUnsigned ? static_cast<std::int64_t>(bits)
                              : static_cast<std::int64_t>(static_cast<std::int32_t>(bits));
}

} // namespace scenario
