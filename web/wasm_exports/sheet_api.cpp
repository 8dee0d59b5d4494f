// The module's property sheet for the page: the rows of the property table, their parameter
// blocks and the texts they name, so that the page builds its form from the module's own table.
#include "definition/property_table.h"
#include "resources/product.h"
#include "web/wasm_exports/row_fields.h"
#include "web/wasm_exports/string_table.h"
#include "web/wasm_exports/web_export.h"

#include <cstdint>

using orvant::PropEntry;
using orvant::PropertyRowCount;
using orvant::PropertyTable;

namespace {

const PropEntry* Row(std::uint32_t row) {
    return row < PropertyRowCount ? &PropertyTable[row] : nullptr;
}

const orvant::PropRange* Range(std::uint32_t row) {
    const PropEntry* entry = Row(row);
    if (entry == nullptr || entry->type != orvant::TypeNumber) {
        return nullptr;
    }
    return static_cast<const orvant::PropRange*>(entry->param);
}

} // namespace

// Rows before the end row.
WEB_EXPORT(PropertyRows) std::uint32_t PropertyRows() {
    return PropertyRowCount;
}

// One of a row's first four fields; 0 past the last row or for any other field.
WEB_EXPORT(PropertyRowField)
std::uint32_t PropertyRowField(std::uint32_t row, std::uint32_t field) {
    const PropEntry* entry = Row(row);
    if (entry == nullptr) {
        return 0;
    }
    switch (field) {
    case web::RowPropId:
        return entry->propId;
    case web::RowNameId:
        return entry->nameId;
    case web::RowInfoId:
        return entry->infoId;
    case web::RowType:
        return entry->type;
    default:
        return 0;
    }
}

// A numeric row's range; 0 for any other row.
WEB_EXPORT(PropertyMinimum) std::int32_t PropertyMinimum(std::uint32_t row) {
    const orvant::PropRange* range = Range(row);
    return range != nullptr ? range->minimum : 0;
}

WEB_EXPORT(PropertyMaximum) std::int32_t PropertyMaximum(std::uint32_t row) {
    const orvant::PropRange* range = Range(row);
    return range != nullptr ? range->maximum : 0;
}

// The text identifier of a list row's item, from 0; 0 past the last item or for another row.
WEB_EXPORT(PropertyListItem) std::uint32_t PropertyListItem(std::uint32_t row, std::uint32_t item) {
    const PropEntry* entry = Row(row);
    if (entry == nullptr || entry->type != orvant::TypeList) {
        return 0;
    }
    // A leading 0, then the items up to a closing 0.
    const auto* words = static_cast<const std::uint32_t*>(entry->param);
    for (std::uint32_t index = 0; index <= item; ++index) {
        if (words[1 + index] == 0) {
            return 0;
        }
    }
    return words[1 + item];
}

// The movement's name, as the catalogue reads it from the string table.
WEB_EXPORT(MovementName) const char* MovementName() {
    return web::FindText(RESOURCE_STRING_MOVEMENT_NAME);
}

// The zero-terminated text of a string-table identifier, or null.
WEB_EXPORT(LoadText) const char* LoadText(std::uint32_t id) {
    return web::FindText(id);
}
