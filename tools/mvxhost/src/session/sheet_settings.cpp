// The settings of a module's own sheet: their names, --set against them, and what the sheet
// would not offer.
#include "session/sheet_settings.h"

#include "contract/property_table.h"
#include "failure.h"
#include "fakes/host_values.h"
#include "scenario/number_text.h"
#include "scenario/setting.h"
#include "scenario/typed_text.h"
#include "text/hex_text.h"

#include <cctype>

namespace orvant::mvxhost::session {
namespace {

namespace props = contract::props;

// The cast matters because isalnum is undefined for a negative char, which a byte above 127 is
// where char is signed.
bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// What names are compared by: letters and digits alone, in lower case.
std::string Key(const std::string& text) {
    // "Start X", "start-x" and "STARTX" all give "startx". Text with no letter or digit gives an
    // empty key, so two such texts compare equal; callers for whom that matters test for it.
    std::string key;
    for (const char c : text) {
        if (IsWordCharacter(c)) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

// Lists the names for a Failure's text; a sheet without settings gets a phrase in place of an
// empty list, so the message still reads as a sentence.
std::string KnownNames(const std::vector<SheetSetting>& settings) {
    std::string names;
    for (const SheetSetting& setting : settings) {
        names += (names.empty() ? "" : ", ") + setting.name;
    }
    return names.empty() ? "none: its sheet has no number, list or check box" : names;
}

// A name that reads as a whole number from 1 up is taken as a property identifier, and names are
// then not tried at all. Other text matches the command line's word or the sheet's own name,
// compared by Key. The first match in sheet order wins, so where two rows share a sheet name the
// later one is reached by its identifier. The pointer is into the vector passed in and lasts no
// longer than its elements; null means no match.
const SheetSetting* FindSetting(const std::vector<SheetSetting>& settings,
                                const std::string& name) {
    const scenario::Parsed<std::int64_t> identifier = scenario::ParseWhole(name, 1, UINT32_MAX);
    for (const SheetSetting& setting : settings) {
        if (identifier.Ok()
                ? setting.row.propId == identifier.value
                : Key(setting.name) == Key(name) || Key(setting.row.name) == Key(name)) {
            return &setting;
        }
    }
    return nullptr;
}

// Tries words before numbers, and throws when neither fits. The order shows in a list whose items
// are themselves numbers: with items "2" and "4", typing 2 picks item 0 by its text, not item 2.
std::uint32_t ParseValue(const SheetSetting& setting, const std::string& typed) {
    const SheetRow& row = setting.row;
    if (row.type == props::TypeCheckBox) {
        for (const scenario::SwitchWord& word : scenario::SwitchWords) {
            if (Key(typed) == word.word) {
                return static_cast<std::uint32_t>(word.value);
            }
        }
    }
    if (row.type == props::TypeList) {
        for (std::size_t item = 0; item < row.listItems.size(); ++item) {
            // Typed text without a letter or digit has an empty key, which would otherwise match
            // an item made of punctuation alone.
            if (!Key(typed).empty() && Key(typed) == Key(row.listItems[item])) {
                return static_cast<std::uint32_t>(item);
            }
        }
    }
    // The range spans signed and unsigned 32-bit values, so -1 and 4294967295 both end as the bits
    // FFFFFFFF. A list's number is not held to its items here: 7 for a list of three passes, and
    // SheetWarnings reports it once it is read back.
    const scenario::Parsed<std::int64_t> number =
        scenario::ParseWhole(typed, row.type == props::TypeCheckBox ? 0 : INT32_MIN,
                             row.type == props::TypeCheckBox ? 1 : UINT32_MAX);
    if (number.Ok()) {
        return static_cast<std::uint32_t>(number.value);
    }
    std::string takes;
    if (row.type == props::TypeCheckBox) {
        takes = "on or off";
    } else if (row.type == props::TypeList) {
        takes = "an item's number or its text (";
        for (std::size_t item = 0; item < row.listItems.size(); ++item) {
            takes += (item == 0 ? "" : ", ") + std::to_string(item) + " " + row.listItems[item];
        }
        takes += ")";
    } else {
        takes = "a whole number";
    }
    throw Failure("--set " + setting.name + " takes " + takes + ", got " + scenario::Quoted(typed));
}

} // namespace

// Letters inside a word keep their case, so "XY pos" becomes xYPos. The test for an empty word
// comes before startsWord, so a name that opens with a bracket or space still starts in lower
// case.
std::string SettingWord(const std::string& sheetName, std::uint32_t propId) {
    std::string word;
    bool startsWord = false;
    for (const char c : sheetName) {
        if (!IsWordCharacter(c)) {
            startsWord = true;
            continue;
        }
        const auto letter = static_cast<unsigned char>(c);
        word += static_cast<char>(word.empty() ? std::tolower(letter)
                                  : startsWord ? std::toupper(letter)
                                               : letter);
        startsWord = false;
    }
    return word.empty() ? Hex(propId) : word;
}

std::vector<SheetSetting> SheetSettings(const std::vector<SheetRow>& rows) {
    std::vector<SheetSetting> settings;
    for (const SheetRow& row : rows) {
        if (row.type != props::TypeNumber && row.type != props::TypeList &&
            row.type != props::TypeCheckBox) {
            continue;
        }
        // The row is copied, so the settings outlive the rows they were made from.
        SheetSetting setting{SettingWord(row.name, row.propId), row};
        // Names collide by Key, as FindSetting compares them: "Start X" and "Start-X" are one
        // name. The first row keeps its word, so a third row of that name still meets it here and
        // is named by its identifier too.
        for (const SheetSetting& earlier : settings) {
            if (Key(earlier.name) == Key(setting.name)) {
                setting.name = Hex(row.propId);
            }
        }
        settings.push_back(setting);
    }
    return settings;
}

SheetChange ParseSheetChange(const std::vector<SheetSetting>& settings, const std::string& text) {
    // The split is at the first equals sign, so a value may hold further ones but a name cannot.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        throw Failure("--set takes NAME=VALUE, got " + scenario::Quoted(text) +
                      "; this module's names: " + KnownNames(settings));
    }
    const std::string name = text.substr(0, equals);
    const SheetSetting* setting = FindSetting(settings, name);
    if (setting == nullptr) {
        throw Failure("--set: this module's sheet has no setting " + scenario::Quoted(name) +
                      "; its names: " + KnownNames(settings));
    }
    SheetChange change;
    change.propId = setting->row.propId;
    change.checkBox = setting->row.type == props::TypeCheckBox;
    change.bits = ParseValue(*setting, text.substr(equals + 1));
    return change;
}

void ApplySheetChanges(const MovementSession& session, const std::vector<SheetChange>& changes) {
    for (const SheetChange& change : changes) {
        // The same 32 bits read as signed: 4294967295 is handed over as -1.
        const auto bits = static_cast<std::int32_t>(change.bits);
        if (change.checkBox) {
            session.Definition().SetPropertyCheck(change.propId, bits);
        } else {
            // The host value is a local that outlives the call it is passed to.
            const fakes::HostValue value = fakes::HostValue::Dword(bits);
            session.Definition().SetPropertyValue(change.propId, value.Object());
        }
    }
    // Faults are looked for once, after the last change, so a Failure here comes when the whole
    // list has been handed over.
    session.RequireNoFaults();
}

std::vector<std::string> SheetWarnings(const std::vector<SheetSetting>& settings) {
    std::vector<std::string> warnings;
    for (const SheetSetting& setting : settings) {
        const SheetRow& row = setting.row;
        // Check boxes, texts and rows without a value have no number to hold against the sheet.
        if (!row.hasNumber) {
            continue;
        }
        // Widened to 64 bits so that it compares with the item count without a sign change. Both
        // ends of a range are allowed: with 0 to 100, 100 passes and 101 is reported.
        const std::int64_t value = row.number;
        if (row.type == props::TypeNumber && row.hasRange &&
            (value < row.minimum || value > row.maximum)) {
            warnings.push_back(setting.name + " " + std::to_string(value) +
                               " is outside the sheet's range, " + std::to_string(row.minimum) +
                               " to " + std::to_string(row.maximum) +
                               "; the host's sheet would not offer it");
        } else if (row.type == props::TypeList &&
                   (value < 0 || value >= static_cast<std::int64_t>(row.listItems.size()))) {
            warnings.push_back(setting.name + " " + std::to_string(value) +
                               " is none of the sheet's items, 0 to " +
                               std::to_string(static_cast<long>(row.listItems.size()) - 1) +
                               "; the host's sheet would not offer it");
        }
    }
    return warnings;
}

} // namespace orvant::mvxhost::session
