#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../host/definition.h"

namespace commands {

// One row of the property table the module hands to the host's sheet, with
// its texts loaded from the module as the host loads them.
struct SheetRow {
    std::uint32_t propId;
    std::uint32_t type;
    std::string name;
    std::string info;
    bool hasRange = false;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::vector<std::string> items; // list rows: the item texts in value order
};

// Reads the table through InsertProperties/RemoveProperties on a recording
// sheet; empty when the module hands over none.
std::vector<SheetRow> readSheetRows(const host::Definition& definition);

std::string loadModuleText(void* moduleInstance, std::uint32_t id);

} // namespace commands
