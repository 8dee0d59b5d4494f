#pragma once
// The property sheet as the host shows it to an author: the table that InsertProperties hands over,
// read in place, with the texts it names loaded from the module and each row's current value read
// through the definition.

#include "session/movement_session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::session {

struct SheetRow {
    std::uint32_t propId = 0;
    std::uint32_t type = 0;
    std::uint32_t options = 0;
    std::string name;
    std::string description;
    bool hasRange = false;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::vector<std::string> listItems; // TypeList: the items, in value order
    std::string value;                  // the current value, as the sheet would show it
    bool hasNumber = false;             // a PropDword's value was read
    std::int32_t number = 0;            // that value
};

// Installs the table on a recording sheet, reads it and removes it again.
std::vector<SheetRow> ReadPropertySheet(const MovementSession& session);

} // namespace orvant::mvxhost::session
