/*
 * Has the module insert its properties into a recording sheet, takes the table's address from the
 * recorded call and copies each row into a SheetRow. Rows are read as 32-bit words at fixed
 * offsets until a zero property identifier, and their text identifiers are resolved through the
 * module's string resources. Number rows may gain a range and list rows their item texts.
 */
#include "sheet_rows.h"

#include <cstring>

#include <windows.h>

#include "../../contract/property_sheet.h"
#include "../../contract/property_table.h"
#include "../host/recording_sheet.h"

namespace commands {
namespace {

namespace props = contract::props;

// These caps end the walks over a table or list that has no closing 0.
constexpr int MaxRows = 256;
constexpr int MaxListItems = 64;

// Copies the bytes instead of casting the pointer, so the address need not be aligned.
std::uint32_t wordAt(const std::uint8_t* bytes, std::uint32_t offset) {
    std::uint32_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

} // namespace

std::string loadModuleText(void* moduleInstance, std::uint32_t id) {
    if (id == 0) {
        return std::string();
    }
    char buffer[1024] = {};
    const int length =
        LoadStringA(static_cast<HINSTANCE>(moduleInstance), id, buffer, sizeof buffer);
    // LoadStringA answers 0 for an identifier it cannot find, which gives an empty string; a text
    // longer than 1023 characters is cut.
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::vector<SheetRow> readSheetRows(const host::Definition& definition) {
    host::RecordingSheet sheet;
    definition.insertProperties(sheet.object(), 0);
    const auto* table =
        host::pointer<const std::uint8_t>(sheet.lastWord(contract::sheet::InsertProps.position));
    // The rows are read after this call through the pointer taken before it, so the table must
    // outlive the removal.
    definition.removeProperties(sheet.object());
    std::vector<SheetRow> rows;
    if (table == nullptr) {
        return rows;
    }
    void* instance = definition.moduleInstance();
    for (int index = 0; index < MaxRows; ++index) {
        const std::uint8_t* row = table + index * props::RowBytes;
        const std::uint32_t propId = wordAt(row, props::PropIdOffset);
        if (propId == 0) {
            break;
        }
        SheetRow out;
        out.propId = propId;
        out.type = wordAt(row, props::TypeOffset);
        out.name = loadModuleText(instance, wordAt(row, props::NameIdOffset));
        out.info = loadModuleText(instance, wordAt(row, props::InfoIdOffset));
        const auto* param = host::pointer<const std::uint8_t>(wordAt(row, props::ParamOffset));
        // What the parameter points to depends on the row type: for a number, the minimum at byte
        // 0 and the maximum at byte 4.
        if (param != nullptr && out.type == props::TypeNumber) {
            out.hasRange = true;
            out.minimum = static_cast<std::int32_t>(wordAt(param, 0));
            out.maximum = static_cast<std::int32_t>(wordAt(param, 4));
        } else if (param != nullptr && out.type == props::TypeList) {
            // A leading 0, the item text identifiers, a closing 0.
            for (int item = 1; item <= MaxListItems; ++item) {
                // Counting from 1 skips the leading 0, which would otherwise end the list at once.
                const std::uint32_t textId = wordAt(param, 4 * item);
                if (textId == 0) {
                    break;
                }
                out.items.push_back(loadModuleText(instance, textId));
            }
        }
        rows.push_back(out);
    }
    return rows;
}

} // namespace commands
