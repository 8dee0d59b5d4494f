// Reading the property sheet through a recording sheet.
#include "session/sheet_view.h"

#include "contract/prop_value.h"
#include "contract/property_sheet.h"
#include "contract/property_table.h"
#include "failure.h"
#include "fakes/recording_sheet.h"
#include "module_calls/prop_value.h"
#include "scenario/setting.h"

#include <cstring>

namespace orvant::mvxhost::session {
namespace {

namespace props = contract::props;

// More rows than this means the end row is missing.
constexpr int RowLimit = 256;
// A list longer than this means its closing 0 is missing.
constexpr int ListLimit = 64;

// Copied rather than read through a cast pointer, so the address need not be aligned for a 32-bit
// word.
std::uint32_t WordAt(const std::uint8_t* bytes, std::uint32_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Returns the text to show and, for a number, also fills the row's hasNumber and number. The row's
// type, propId and listItems must be set before the call, since the text depends on them.
std::string CurrentValue(const MovementSession& session, SheetRow& row) {
    const module_calls::Definition& definition = session.Definition();
    if (row.type == props::TypeCheckBox) {
        return definition.PropertyCheck(row.propId) != 0 ? "checked" : "not checked";
    }
    const module_calls::PropValue value(definition.PropertyValue(row.propId));
    if (!value) {
        return "(no value)";
    }
    std::string shown;
    if (value.ClassId() == contract::value::PropDataClassId) {
        shown = Quoted(value.DataText());
    } else {
        const std::int32_t number = value.DwordValue();
        row.hasNumber = true;
        row.number = number;
        // The bits are the same either way and only the text differs: -1 is shown as 4294967295
        // for an unsigned property. The row's number stays signed.
        shown = scenario::IsUnsignedProperty(row.propId)
                    ? std::to_string(static_cast<std::uint32_t>(number))
                    : std::to_string(number);
        if (row.type == props::TypeList && number >= 0 &&
            static_cast<std::size_t>(number) < row.listItems.size()) {
            shown += " (" + row.listItems[static_cast<std::size_t>(number)] + ")";
        }
    }
    // The value object is given up once its text or number has been copied out; nothing returned
    // refers to it.
    value.DeleteObject();
    return shown;
}

} // namespace

std::vector<SheetRow> ReadPropertySheet(const MovementSession& session) {
    fakes::RecordingSheet sheet;
    session.Definition().InsertProperties(sheet.Object(), 0);
    session.RequireNoFaults();
    const int insert = contract::sheet::InsertProps.position;
    // Exactly one InsertProps call with a table that is not null is accepted, since the rows are
    // read from that one pointer.
    if (sheet.Calls(insert) != 1 || sheet.LastWord(insert) == 0) {
        throw Failure("InsertProperties did not hand a property table to the sheet");
    }
    const auto* table = module_calls::Pointer<const std::uint8_t>(sheet.LastWord(insert));

    std::vector<SheetRow> rows;
    for (int index = 0;; ++index) {
        // Tested before the entry is read, so reading stops at 256 entries, the end row included.
        if (index == RowLimit) {
            throw Failure("the property table has no end row");
        }
        const std::uint8_t* entry = table + index * props::RowBytes;
        SheetRow row;
        row.propId = WordAt(entry, props::PropIdOffset);
        if (row.propId == 0) {
            break;
        }
        row.type = WordAt(entry, props::TypeOffset);
        row.options = WordAt(entry, props::OptionsOffset);
        row.name = session.Text(WordAt(entry, props::NameIdOffset));
        const std::uint32_t infoId = WordAt(entry, props::InfoIdOffset);
        if (infoId != 0) {
            row.description = session.Text(infoId);
        }
        const auto* param =
            module_calls::Pointer<const std::uint8_t>(WordAt(entry, props::ParamOffset));
        // What the parameter points to depends on the row's type: for a number, the minimum and
        // then the maximum, 4 bytes each. A null one leaves the row without a range.
        if (param != nullptr && row.type == props::TypeNumber) {
            row.hasRange = true;
            row.minimum = static_cast<std::int32_t>(WordAt(param, 0));
            row.maximum = static_cast<std::int32_t>(WordAt(param, 4));
        } else if (param != nullptr && row.type == props::TypeList) {
            // A leading 0, the items' text ids, a closing 0.
            for (int item = 1;; ++item) {
                // Index 0 is the leading 0, so the text id at index 1 is the item of value 0. The
                // closing 0 must come at index 63 or before, which allows 62 items.
                if (item == ListLimit) {
                    throw Failure("the list of property " + row.name + " has no end");
                }
                const std::uint32_t textId = WordAt(param, 4 * item);
                if (textId == 0) {
                    break;
                }
                row.listItems.push_back(session.Text(textId));
            }
        }
        // Read after the list's items, which CurrentValue looks up to put the chosen item's text
        // beside its number.
        if (row.type != props::TypeFolder) {
            row.value = CurrentValue(session, row);
        }
        rows.push_back(row);
    }
    // The table belongs to the module and is read in place, so it is removed only after the last
    // row has been copied.
    session.Definition().RemoveProperties(sheet.Object());
    session.RequireNoFaults();
    return rows;
}

} // namespace orvant::mvxhost::session
