// Checks of the property table and the sheet's operations.
#include <cstring>

#include "contract/property_sheet.h"
#include "contract/property_table.h"
#include "fakes/recording_sheet.h"
#include "validate/areas.h"

namespace validate {
namespace {

namespace props = contract::props;
namespace sheet = contract::sheet;

std::uint32_t tableWord(const std::uint8_t* table, int row, std::uint32_t offset) {
    std::uint32_t value;
    std::memcpy(&value, table + row * props::RowBytes + offset, sizeof value);
    return value;
}

const char* paramName(props::Param param) {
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
void checkParam(Check& c, const std::string& where, props::Param param, const std::uint8_t* block) {
    if (param == props::Param::None) {
        c.equal(where + " param", static_cast<const void*>(block),
                static_cast<const void*>(nullptr));
        return;
    }
    if (!c.expect(block != nullptr, where + " param is null, expected " + paramName(param))) {
        return;
    }
    if (param == props::Param::CompletionList) {
        for (int i = 0; i < 6; ++i) {
            std::uint32_t item;
            std::memcpy(&item, block + 4 * i, sizeof item);
            c.equal(where + " CompletionList word " + std::to_string(i), item,
                    props::CompletionListWords[i]);
        }
        return;
    }
    const props::Range expected = param == props::Param::AngleRange    ? props::AngleRange
                                  : param == props::Param::SignedRange ? props::SignedRange
                                                                       : props::SizeRange;
    std::int32_t minimum;
    std::int32_t maximum;
    std::memcpy(&minimum, block, 4);
    std::memcpy(&maximum, block + 4, 4);
    c.equal(where + " " + paramName(param) + " minimum", minimum, expected.minimum);
    c.equal(where + " " + paramName(param) + " maximum", maximum, expected.maximum);
}

} // namespace

void checkPropertyTable(Suite& suite, const Context& context) {
    const std::uint8_t* table = nullptr;

    suite.run(
        "InsertProperties and RemoveProperties hand the sheet one table address", [&](Check& c) {
            host::Owned<host::Definition> definition = newDefinition(context);
            if (!definitionsMade(c, definition)) {
                return;
            }
            fakes::RecordingSheet propertySheet;
            definition->insertProperties(propertySheet.object(), 0x5A5A5A5A);
            c.equal("InsertProps calls", propertySheet.calls(sheet::InsertProps.position), 1);
            c.equal("other sheet operations called", propertySheet.totalCalls(), 1);
            const std::uint32_t inserted = propertySheet.lastWord(sheet::InsertProps.position);
            propertySheet.clear();
            definition->removeProperties(propertySheet.object());
            c.equal("RemoveProps calls", propertySheet.calls(sheet::RemoveProps.position), 1);
            c.equal("other sheet operations called", propertySheet.totalCalls(), 1);
            const std::uint32_t removed = propertySheet.lastWord(sheet::RemoveProps.position);
            c.expect(inserted != 0, "InsertProps was given a null table");
            c.equal("RemoveProps table", removed, inserted);

            host::Owned<host::Definition> other = newDefinition(context);
            if (other) {
                propertySheet.clear();
                other->insertProperties(propertySheet.object(), 0);
                c.equal("another definition's table",
                        propertySheet.lastWord(sheet::InsertProps.position), inserted);
            }
            table = host::pointer<const std::uint8_t>(inserted);
        });

    suite.run("the property table: sixteen rows and an end row, 408 bytes", [&](Check& c) {
        if (!c.expect(table != nullptr, "no table address from InsertProperties")) {
            return;
        }
        const std::uint8_t* shared[5] = {};
        for (int row = 0; row < props::RowCount; ++row) {
            const props::Row& expected = props::Rows[row];
            const std::string where = "row " + std::to_string(row + 1);
            c.equal(where + " propId", tableWord(table, row, props::PropIdOffset), expected.propId);
            c.equal(where + " nameId", tableWord(table, row, props::NameIdOffset), expected.nameId);
            c.equal(where + " infoId", tableWord(table, row, props::InfoIdOffset), expected.infoId);
            c.equal(where + " type", tableWord(table, row, props::TypeOffset), expected.type);
            c.equal(where + " options", tableWord(table, row, props::OptionsOffset),
                    expected.options);
            const auto* block =
                host::pointer<const std::uint8_t>(tableWord(table, row, props::ParamOffset));
            checkParam(c, where, expected.param, block);
            const std::uint8_t*& first = shared[static_cast<int>(expected.param)];
            if (expected.param != props::Param::None && first == nullptr) {
                first = block;
            } else if (expected.param != props::Param::None) {
                c.equal(where + " shares " + paramName(expected.param),
                        static_cast<const void*>(block), static_cast<const void*>(first));
            }
        }
        for (std::uint32_t offset = 0; offset < props::RowBytes; offset += 4) {
            c.equal("end row byte " + std::to_string(offset),
                    tableWord(table, props::RowCount, offset), 0u);
        }
    });
}

} // namespace validate
