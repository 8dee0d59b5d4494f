// The contract suite's checks of the property table, walked by position, and of every property
// it declares, driven through the host's sheet with values the host makes.
#include "contract/prop_value.h"
#include "contract/property_sheet.h"
#include "contract/property_table.h"
#include "fakes/host_values.h"
#include "fakes/recording_sheet.h"
#include "platform/loaded_module.h"
#include "validate/contract_areas.h"
#include "validate/fixtures.h"

#include <cstring>
#include <vector>

namespace orvant::mvxhost::validate {
namespace {

namespace props = contract::props;
namespace value = contract::value;

// The most rows a table is walked for before its end row must have come.
constexpr int MostRows = 512;

// The words are copies, but param still points into the module's own memory, so a row is usable
// only while that memory is valid.
struct TableRow {
    std::uint32_t propId = 0;
    std::uint32_t nameId = 0;
    std::uint32_t infoId = 0;
    std::uint32_t type = 0;
    std::uint32_t options = 0;
    const std::uint8_t* param = nullptr;
};

std::uint32_t WordOf(const std::uint8_t* bytes, std::uint32_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + offset, sizeof word);
    return word;
}

// The table the definition hands the sheet, row by row to its end row; false (with `c` failed)
// when it has none or no end row.
bool ReadTable(Check& c, const module_calls::Definition& definition, std::vector<TableRow>& rows) {
    fakes::RecordingSheet sheet;
    definition.InsertProperties(sheet.Object(), 0);
    const auto* table = module_calls::Pointer<const std::uint8_t>(
        sheet.LastWord(contract::sheet::InsertProps.position));
    if (!c.Expect(table != nullptr, "InsertProperties gave the sheet no table")) {
        return false;
    }
    for (int row = 0; row < MostRows; ++row) {
        const std::uint8_t* bytes = table + row * props::RowBytes;
        // The values are matched to the members of TableRow by position. Five of them share one
        // type, so reordering the members would swap values without a compile error.
        TableRow read{WordOf(bytes, props::PropIdOffset),
                      WordOf(bytes, props::NameIdOffset),
                      WordOf(bytes, props::InfoIdOffset),
                      WordOf(bytes, props::TypeOffset),
                      WordOf(bytes, props::OptionsOffset),
                      module_calls::Pointer<const std::uint8_t>(WordOf(bytes, props::ParamOffset))};
        // A zero identifier alone marks the end row. It is not added, so a table with nothing but
        // its end row gives true and an empty list.
        if (read.propId == 0) {
            return true;
        }
        rows.push_back(read);
    }
    c.Fail("no end row in " + std::to_string(MostRows) + " rows");
    return false;
}

// A length of zero or less becomes an empty string, which callers take to mean that the module has
// no such text.
std::string LoadedText(platform::ModuleHandle module, std::uint32_t id) {
    char buffer[512] = {};
    const int length = platform::LoadText(module, id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// The items of a list row's parameter block: a leading 0, item texts, a closing 0.
std::vector<std::uint32_t> ListItems(const std::uint8_t* param) {
    // The walk starts at offset 4 to pass the leading word and stops at a zero or after 255 items.
    // The words 0, 101, 102, 0 give 101 and 102.
    std::vector<std::uint32_t> items;
    for (std::uint32_t offset = 4; offset < 4 * 256; offset += 4) {
        const std::uint32_t item = WordOf(param, offset);
        if (item == 0) {
            break;
        }
        items.push_back(item);
    }
    return items;
}

// A value the module made, deleted through its own Delete at the end.
struct MadeValue {
    module_calls::PropValue view;
    explicit MadeValue(void* object) : view(object) {}
    // Copying is ruled out because two holders of one object would each call its Delete.
    MadeValue(const MadeValue&) = delete;
    MadeValue& operator=(const MadeValue&) = delete;
    ~MadeValue() {
        // The module may have given null, and then there is nothing to delete.
        if (view) {
            view.DeleteObject();
        }
    }
};

std::string RowName(const TableRow& row) {
    return "property " + Hex(row.propId);
}

// Sets a number (or list) property to `wanted` with a host value and reads it back.
void DriveNumber(Check& c, const module_calls::Definition& definition, const TableRow& row,
                 std::int32_t wanted) {
    const fakes::HostValue made = fakes::HostValue::Dword(wanted);
    definition.SetPropertyValue(row.propId, made.Object());
    const std::string what = RowName(row) + " set to " + std::to_string(wanted);
    ExpectNothingPast(c, made, what + ": SetPropertyValue");
    // The holder deletes the value on every way out, the early return below included.
    MadeValue read(definition.PropertyValue(row.propId));
    if (!c.Expect(static_cast<bool>(read.view), what + ": GetPropertyValue gave null")) {
        return;
    }
    // The class is compared first so that a value of another kind is reported as such, and not
    // only as a wrong number.
    c.Equal(what + ": class", read.view.ClassId(), value::PropDwordClassId);
    c.Equal(what + ": value read back", read.view.DwordValue(), wanted);
}

} // namespace

void CheckContractSheet(Suite& suite, const Context& context) {
    const platform::ModuleHandle module = context.module.Handle();

    suite.Run(
        "InsertProperties and RemoveProperties hand the sheet one table address" + context.label,
        [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            fakes::RecordingSheet sheet;
            definition->InsertProperties(sheet.Object(), 0x5A5A5A5A);
            c.Equal("InsertProps calls", sheet.Calls(contract::sheet::InsertProps.position), 1);
            // The address is kept in a local because Clear wipes what the sheet recorded.
            const std::uint32_t inserted = sheet.LastWord(contract::sheet::InsertProps.position);
            sheet.Clear();
            definition->RemoveProperties(sheet.Object());
            c.Equal("RemoveProps calls", sheet.Calls(contract::sheet::RemoveProps.position), 1);
            // The sheet was cleared just before RemoveProperties, so a total of 1 together with
            // the one RemoveProps call means that no other operation was used.
            c.Equal("other sheet operations called", sheet.TotalCalls(), 1);
            // Two null addresses would pass the comparison below, so null is ruled out separately.
            c.Expect(inserted != 0, "InsertProps was given a null table");
            c.Equal("RemoveProps table", sheet.LastWord(contract::sheet::RemoveProps.position),
                    inserted);
        });

    suite.Run(
        "the property table by position: known row types, distinct identifiers, texts, "
        "ranges and lists" +
            context.label,
        [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            std::vector<TableRow> rows;
            // The order of the tests matters: ReadTable gets a dereferenced definition, so it may
            // run only once the definition is known to exist.
            if (!definition || !ReadTable(c, *definition, rows)) {
                return;
            }
            c.Expect(!rows.empty(), "the table has no row before its end row");
            std::vector<std::uint32_t> seen;
            for (const TableRow& row : rows) {
                const std::string where = RowName(row);
                // Each identifier is compared with those before it, so the report falls on the
                // second row that carries it. The walk is limited to 512 rows, which keeps this
                // cheap.
                for (std::uint32_t other : seen) {
                    c.Expect(other != row.propId, where + " comes twice");
                }
                seen.push_back(row.propId);
                c.Expect(row.type == props::TypeText || row.type == props::TypeList ||
                             row.type == props::TypeCheckBox || row.type == props::TypeNumber ||
                             row.type == props::TypeFolder,
                         where + " has type " + std::to_string(row.type) +
                             ", which the host's sheet does not show");
                c.Expect(!LoadedText(module, row.nameId).empty(),
                         where + ": no text " + std::to_string(row.nameId) + " for its name");
                // Help is optional and an identifier of 0 means none, while the name above must
                // always have a text.
                c.Expect(row.infoId == 0 || !LoadedText(module, row.infoId).empty(),
                         where + ": no text " + std::to_string(row.infoId) + " for its help");
                // A number without a parameter block has no range to test. A range of a single
                // value, such as 5 to 5, is accepted.
                if (row.type == props::TypeNumber && row.param != nullptr) {
                    const auto minimum = static_cast<std::int32_t>(WordOf(row.param, 0));
                    const auto maximum = static_cast<std::int32_t>(WordOf(row.param, 4));
                    c.Expect(minimum <= maximum, where + ": its range runs from " +
                                                     std::to_string(minimum) + " down to " +
                                                     std::to_string(maximum));
                }
                if (row.type == props::TypeList) {
                    // Without a block the rest of this row's tests would read through a null
                    // pointer, so the walk goes on to the next row.
                    if (!c.Expect(row.param != nullptr, where + ": a list without items")) {
                        continue;
                    }
                    c.Equal(where + ": the list's first word", WordOf(row.param, 0), 0u);
                    const std::vector<std::uint32_t> items = ListItems(row.param);
                    c.Expect(!items.empty(), where + ": a list without items");
                    for (std::uint32_t item : items) {
                        c.Expect(!LoadedText(module, item).empty(),
                                 where + ": no text " + std::to_string(item) + " for a list item");
                    }
                }
            }
        });

    suite.Run(
        "every property through the sheet: numbers at their ends, each list item, the "
        "check box both ways, nothing written past the host's values, then a record that keeps "
        "them" +
            context.label,
        [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            // fresh is left alone while the other definition is driven, and takes the saved record
            // at the end.
            module_calls::Owned<module_calls::Definition> fresh = NewDefinition(c, context);
            std::vector<TableRow> rows;
            if (!definition || !fresh || !ReadTable(c, *definition, rows)) {
                return;
            }
            for (const TableRow& row : rows) {
                if (row.type == props::TypeNumber) {
                    std::int32_t minimum = -1000;
                    std::int32_t maximum = 1000;
                    if (row.param != nullptr) {
                        minimum = static_cast<std::int32_t>(WordOf(row.param, 0));
                        maximum = static_cast<std::int32_t>(WordOf(row.param, 4));
                    }
                    // The sum is formed in 64 bits because two large ends can overflow 32. The
                    // range 2000000000 to 2100000000 sums to 4100000000, and its middle is
                    // 2050000000.
                    const std::int32_t middle = static_cast<std::int32_t>(
                        (static_cast<std::int64_t>(minimum) + maximum) / 2);
                    // In a range of three or more values each one differs from the one before, so
                    // a SetPropertyValue that does nothing is noticed. The middle comes last and
                    // is what the record saved below should hold.
                    for (std::int32_t wanted : {maximum, minimum, middle}) {
                        DriveNumber(c, *definition, row, wanted);
                    }
                } else if (row.type == props::TypeList && row.param != nullptr) {
                    const auto items = static_cast<std::int32_t>(ListItems(row.param).size());
                    // A list is set by item index, not by text identifier. Three items are driven
                    // as 2, 1, 0, and an empty list is not driven at all.
                    for (std::int32_t item = items - 1; item >= 0; --item) {
                        DriveNumber(c, *definition, row, item);
                    }
                } else if (row.type == props::TypeCheckBox) {
                    // The sequence 1, 0, 1 goes through both changes whatever the box held at
                    // first, and leaves it checked for the record below.
                    for (std::int32_t state : {1, 0, 1}) {
                        definition->SetPropertyCheck(row.propId, state);
                        c.Equal(RowName(row) + " checked " + std::to_string(state),
                                definition->PropertyCheck(row.propId), state);
                    }
                } else {
                    // Rows of the remaining types, and lists without items, are only read and
                    // never set. Null is accepted here, but a value that does come must be of one
                    // of the two known classes.
                    MadeValue read(definition->PropertyValue(row.propId));
                    if (read.view) {
                        const std::uint32_t kind = read.view.ClassId();
                        c.Expect(kind == value::PropDwordClassId || kind == value::PropDataClassId,
                                 RowName(row) + ": a value of class " + Hex(kind));
                    }
                }
            }
            // Saved once after all rows are driven, so it holds the last value given to each
            // property, and a property that disturbs its neighbour's storage can still show up.
            const RecordBytes kept = SavedRecord(*definition);
            if (!c.Expect(!kept.empty(), "Save gave no record")) {
                return;
            }
            c.Equal("Load of that record into a new definition",
                    fresh->Load(kept.data(), static_cast<std::uint32_t>(kept.size())), 1);
            // Equality after Load shows that the driven values went through the record and were
            // not only held in the first definition's memory.
            c.Equal("IsEqual afterwards", fresh->IsEqual(*definition), 1);
        });
}

} // namespace orvant::mvxhost::validate
