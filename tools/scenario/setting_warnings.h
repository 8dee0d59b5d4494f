#pragma once
// What the host's property sheet would not offer in a definition's settings, as mvxhost's info
// and run and the page's picture warn of it: each host reads its sheet and its values its own
// way, and the words are said once, here.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace scenario {

// One row of the sheet, as the host reads it from the module's property table.
struct SheetLimits {
    std::uint32_t propId = 0;
    bool isNumber = false; // a numeric row
    bool isList = false;   // a list row
    bool hasRange = false; // a numeric row with limits
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::string name;                   // the row's display name
    std::vector<std::string> listItems; // a list row's items, in value order
};

// A setting's 32 bits as the sheet reads them, by property.
using SettingBits = std::function<std::int32_t(std::uint32_t propId)>;

// "flags are 0x00000003, not exactly 1": why a stored record's movement starts stopped,
// though the host's sheet may show Move at Start checked.
std::string FlagsNotExactlyOne(std::uint32_t flags);

// Why a movement that never moved did not: only the flags that Initialize reads stop it from
// the start.
std::string StartsStoppedReason(std::uint32_t flags);

// One line for each setting that the sheet would not offer (a number outside its row's range, a
// list value that is no item), for a spiral band the start radius lies outside or whose minimum
// is above its maximum, and for stored flags that keep the movement from starting: each says
// what the sheet allows and what the module will do. Times are at the frame rate given.
std::vector<std::string> SettingWarnings(const std::vector<SheetLimits>& rows,
                                         const SettingBits& bits, std::uint32_t flags,
                                         double framesPerSecond);

} // namespace scenario
