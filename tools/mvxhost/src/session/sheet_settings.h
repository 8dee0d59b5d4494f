#pragma once
// A module's settings as its own property sheet gives them, for a movement mvxhost has no words
// of its own for: each number, list and check box row, named on the command line by the sheet's
// name in one word ("Start X" is startX; --set "Start X=150" and --set 0x61002=150 name it too),
// and the changes of --set handed to the definition through the sheet's operations.

#include "session/movement_session.h"
#include "session/sheet_view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::session {

struct SheetSetting {
    std::string name; // the command line's word
    SheetRow row;
};

// The sheet's name in one word: its words joined, the first in lower case and each other
// capitalised ("At an end" is atAnEnd); the property's identifier when the name has no letter
// or digit.
std::string SettingWord(const std::string& sheetName, std::uint32_t propId);

// The rows an author can change, in the sheet's order. A name that two rows would share is
// kept by the first; the other is named by its identifier.
std::vector<SheetSetting> SheetSettings(const std::vector<SheetRow>& rows);

struct SheetChange {
    std::uint32_t propId = 0;
    bool checkBox = false; // SetPropertyCheck rather than SetPropertyValue
    std::uint32_t bits = 0;
};

// NAME=VALUE against the module's settings: a number (its 32 bits; -1 and 4294967295 alike), a
// list's item by number or by its text, a check box's on or off. A bad one is a Failure that
// lists the names.
SheetChange ParseSheetChange(const std::vector<SheetSetting>& settings, const std::string& text);

// Hands each change to the definition through the property sheet's operations, in order.
void ApplySheetChanges(const MovementSession& session, const std::vector<SheetChange>& changes);

// One line for each value the host's sheet would not offer: a number outside its row's range,
// a list value that is none of its items.
std::vector<std::string> SheetWarnings(const std::vector<SheetSetting>& settings);

} // namespace orvant::mvxhost::session
