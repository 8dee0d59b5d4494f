// Checks of the property table and the sheet's operations.
#include "contract/property_sheet.h"
#include "contract/property_table.h"
#include "fakes/recording_sheet.h"
#include "validate/areas.h"

#include <cstring>

namespace orvant::mvxhost::validate {
namespace {

namespace props = contract::props;
namespace sheet = contract::sheet;

// Rows are counted from 0 and the offset is in bytes within the row. With 24 bytes to a row, row 2
// at offset 4 starts at byte 52. Copying the bytes avoids any demand on the alignment of the
// module's memory.
std::uint32_t TableWord(const std::uint8_t* table, int row, std::uint32_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, table + row * props::RowBytes + offset, sizeof value);
    return value;
}

// There is no default label, so a compiler can warn when a new enumerator lacks a name. The
// question mark is reached only by a number outside the enumeration.
const char* ParamName(props::Param param) {
    switch (param) {
    case props::Param::None:
        return "none";
    case props::Param::AngleRange:
        return "AngleRange";
    case props::Param::SignedRange:
        return "SignedRange";
    case props::Param::SizeRange:
        return "SizeRange";
    case props::Param::CompletionList:
        return "CompletionList";
    }
    return "?";
}

// Compares the block a row points to with what the row's parameter must hold.
void CheckParam(Check& c, const std::string& where, props::Param param, const std::uint8_t* block) {
    // A row without a parameter must hold a null pointer, not merely a block that nobody uses.
    if (param == props::Param::None) {
        c.Equal(where + " param", static_cast<const void*>(block),
                static_cast<const void*>(nullptr));
        return;
    }
    // The comparisons below read through the pointer, so a null one has to end the function here.
    if (!c.Expect(block != nullptr, where + " param is null, expected " + ParamName(param))) {
        return;
    }
    if (param == props::Param::CompletionList) {
        // The list is six 32-bit words in a row, the last one at bytes 20 to 23.
        for (int i = 0; i < 6; ++i) {
            std::uint32_t item = 0;
            std::memcpy(&item, block + 4 * i, sizeof item);
            c.Equal(where + " CompletionList word " + std::to_string(i), item,
                    props::CompletionListWords[i]);
        }
        return;
    }
    // None and CompletionList have returned by now, so three kinds remain and SizeRange is what is
    // left over. A new kind of parameter would be compared with SizeRange unless it gets a branch
    // of its own.
    const props::Range expected = param == props::Param::AngleRange    ? props::AngleRange
                                  : param == props::Param::SignedRange ? props::SignedRange
                                                                       : props::SizeRange;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    // A range block is two signed words, the minimum in bytes 0 to 3 and the maximum in bytes 4 to
    // 7.
    std::memcpy(&minimum, block, 4);
    std::memcpy(&maximum, block + 4, 4);
    c.Equal(where + " " + ParamName(param) + " minimum", minimum, expected.minimum);
    c.Equal(where + " " + ParamName(param) + " maximum", maximum, expected.maximum);
}

// The table a new definition hands the sheet, or null.
const std::uint8_t* TableOf(Check& c, const Context& context) {
    // The definition is released when this function returns, while the caller goes on reading the
    // table. That relies on the table not belonging to a single definition, which the first check
    // below tests by comparing two definitions.
    module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
    if (!definition) {
        return nullptr;
    }
    fakes::RecordingSheet propertySheet;
    definition->InsertProperties(propertySheet.Object(), 0);
    // The sheet recorded the argument as a 32-bit word, which is turned back into an address here.
    return module_calls::Pointer<const std::uint8_t>(
        propertySheet.LastWord(sheet::InsertProps.position));
}

} // namespace

void CheckPropertyTable(Suite& suite, const Context& context) {

    suite.Run(
        "InsertProperties and RemoveProperties hand the sheet one table address", [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            fakes::RecordingSheet propertySheet;
            definition->InsertProperties(propertySheet.Object(), 0x5A5A5A5A);
            c.Equal("InsertProps calls", propertySheet.Calls(sheet::InsertProps.position), 1);
            // One call in total, together with the one InsertProps call above, means that no other
            // operation was used.
            c.Equal("other sheet operations called", propertySheet.TotalCalls(), 1);
            const std::uint32_t inserted = propertySheet.LastWord(sheet::InsertProps.position);
            // Resets the record of calls; otherwise the total after RemoveProperties would be 2.
            propertySheet.Clear();
            definition->RemoveProperties(propertySheet.Object());
            c.Equal("RemoveProps calls", propertySheet.Calls(sheet::RemoveProps.position), 1);
            c.Equal("other sheet operations called", propertySheet.TotalCalls(), 1);
            const std::uint32_t removed = propertySheet.LastWord(sheet::RemoveProps.position);
            c.Expect(inserted != 0, "InsertProps was given a null table");
            c.Equal("RemoveProps table", removed, inserted);

            // The first definition is still alive here, so an equal address means a shared table
            // and not memory that was released and handed out again.
            module_calls::Owned<module_calls::Definition> other = NewDefinition(c, context);
            if (other) {
                propertySheet.Clear();
                other->InsertProperties(propertySheet.Object(), 0);
                c.Equal("another definition's table",
                        propertySheet.LastWord(sheet::InsertProps.position), inserted);
            }
        });

    suite.Run("the property table: sixteen rows and an end row, 408 bytes", [&](Check& c) {
        // Read afresh, so that the check runs alone too (--only).
        const std::uint8_t* table = TableOf(c, context);
        if (!c.Expect(table != nullptr, "no table address from InsertProperties")) {
            return;
        }
        // One slot for each kind of parameter, indexed by the enumerator's number, with the first
        // block seen for that kind. A further enumerator needs a larger array.
        const std::uint8_t* shared[5] = {};
        for (int row = 0; row < props::RowCount; ++row) {
            const props::Row& expected = props::Rows[row];
            // Messages count rows from 1, while the table index starts at 0.
            const std::string where = "row " + std::to_string(row + 1);
            c.Equal(where + " propId", TableWord(table, row, props::PropIdOffset), expected.propId);
            c.Equal(where + " nameId", TableWord(table, row, props::NameIdOffset), expected.nameId);
            c.Equal(where + " infoId", TableWord(table, row, props::InfoIdOffset), expected.infoId);
            c.Equal(where + " type", TableWord(table, row, props::TypeOffset), expected.type);
            c.Equal(where + " options", TableWord(table, row, props::OptionsOffset),
                    expected.options);
            const auto* block = module_calls::Pointer<const std::uint8_t>(
                TableWord(table, row, props::ParamOffset));
            CheckParam(c, where, expected.param, block);
            // A reference, so that the assignment below stores the address in the array.
            const std::uint8_t*& first = shared[static_cast<int>(expected.param)];
            // The first row of a kind fills the slot and later rows must point to the same
            // address. Equal contents in a second block would pass CheckParam but fail here.
            if (expected.param != props::Param::None && first == nullptr) {
                first = block;
            } else if (expected.param != props::Param::None) {
                c.Equal(where + " shares " + ParamName(expected.param),
                        static_cast<const void*>(block), static_cast<const void*>(first));
            }
        }
        // The end row follows the sixteen others, so it starts at byte 16 * 24 = 384 and its six
        // words reach the end of the 408 bytes. The offset in the message counts from the start of
        // that row.
        for (std::uint32_t offset = 0; offset < props::RowBytes; offset += 4) {
            c.Equal("end row byte " + std::to_string(offset),
                    TableWord(table, props::RowCount, offset), 0u);
        }
    });
}

} // namespace orvant::mvxhost::validate
