// The property sheet's rows: their order, fields, parameter blocks and texts.
#include "definition/property_table.h"
#include "definition/property_texts.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

namespace orvant {
namespace {

// Mirrors the fields of PropEntry with the parameter as a plain address, so rows pointing to
// ranges and to lists fit one table.
struct ExpectedRow {
    std::uint32_t propId;
    std::uint32_t nameId;
    std::uint32_t infoId;
    std::uint32_t type;
    std::uint32_t options;
    // Compared by address, so the row must point at the shared block itself. What the blocks
    // contain is checked in ParameterBlocks.
    const void* param;
};

// The sheet as the host shows it, in order: numbers as the host reads them.
const ExpectedRow expectedRows[] = {
    {0x52000, 2004, 2005, 14, 0, nullptr},
    {0x52004, 1001, 1002, 10, 1, nullptr},
    {0x52001, 2000, 2001, 14, 0, nullptr},
    {0x52008, 1003, 1004, 12, 4, &SignedRange},
    {0x52007, 1023, 1024, 12, 4, &SizeRange},
    {0x52005, 1007, 1008, 12, 4, &SignedRange},
    {0x52006, 1009, 1010, 12, 4, &SignedRange},
    {0x52009, 1005, 1006, 12, 4, &AngleRange},
    {0x52002, 2002, 2003, 14, 0, nullptr},
    {0x5200A, 1011, 1012, 12, 4, &SignedRange},
    {0x5200B, 1013, 1014, 12, 4, &SizeRange},
    {0x5200C, 1015, 1016, 12, 4, &SizeRange},
    {0x5200D, 1017, 1018, 7, 4, CompletionList},
    {0x52003, 2006, 0, 14, 0, nullptr},
    {0x5200E, 1100, 1101, 1, 0, nullptr},
    {0x5200F, 1103, 1104, 1, 0, nullptr},
    {0, 0, 0, 0, 0, nullptr},
};

// The array holds one element more than PropertyRowCount, 17 against 16, because the count leaves
// out the end row.
TEST(PropertyTableTest, HasSixteenRowsAndTheEndRow) {
    ASSERT_EQ(sizeof(PropertyTable) / sizeof(PropEntry), std::size(expectedRows));
    EXPECT_EQ(PropertyRowCount, 16u);
}

TEST(PropertyTableTest, RowsInOrder) {
    // Runs over 17 rows, the end row included. It takes its bound from the expected rows, so the
    // table must be at least as long.
    for (std::size_t row = 0; row < std::size(expectedRows); ++row) {
        const PropEntry& actual = PropertyTable[row];
        const ExpectedRow& expected = expectedRows[row];
        // Rows are numbered from one in messages: index 0 is reported as row 1.
        SCOPED_TRACE(testing::Message()
                     << "row " << row + 1 << ", id 0x" << std::hex << expected.propId);
        EXPECT_EQ(actual.propId, expected.propId);
        EXPECT_EQ(actual.nameId, expected.nameId);
        EXPECT_EQ(actual.infoId, expected.infoId);
        EXPECT_EQ(actual.type, expected.type);
        EXPECT_EQ(actual.options, expected.options);
        EXPECT_EQ(actual.param, expected.param);
    }
}

TEST(PropertyTableTest, OnlyTheEndRowHasIdentifierZero) {
    for (std::size_t row = 0; row < PropertyRowCount; ++row) {
        // Zero marks the end row, so a zero identifier any earlier could not be told from the end
        // of the table.
        EXPECT_NE(PropertyTable[row].propId, 0u) << "row " << row + 1;
    }
    // The host reads the end row's bytes, padding too: the table's own, not a copy's.
    const auto* end = reinterpret_cast<const unsigned char*>(&PropertyTable[PropertyRowCount]);
    // Going byte by byte also covers padding, which comparing fields would miss. With 8-byte
    // pointers, bytes 20 to 23 lie between options and param.
    for (std::size_t at = 0; at < sizeof(PropEntry); ++at) {
        EXPECT_EQ(end[at], 0u) << "byte " << at;
    }
}

// Outside the host's 32-bit layout the fields keep their order.
TEST(PropertyTableTest, RowFieldsKeepTheirOrder) {
    EXPECT_EQ(offsetof(PropEntry, propId), 0u);
    EXPECT_EQ(offsetof(PropEntry, nameId), 4u);
    EXPECT_EQ(offsetof(PropEntry, infoId), 8u);
    EXPECT_EQ(offsetof(PropEntry, type), 12u);
    EXPECT_EQ(offsetof(PropEntry, options), 16u);
    // The five 32-bit fields take 20 bytes. A 4-byte pointer follows at 20, while an 8-byte one is
    // aligned to 24, hence a lower bound instead of an exact offset.
    EXPECT_GE(offsetof(PropEntry, param), 20u);
}

TEST(PropertyTableTest, ParameterBlocks) {
    struct Case {
        const char* name;
        // A reference, so the check reads the very block that the rows point to.
        const PropRange& range;
        std::int32_t minimum;
        std::int32_t maximum;
    };
    const Case cases[] = {
        {"AngleRange", AngleRange, 0, 359},
        {"SignedRange", SignedRange, -16000, 16000},
        {"SizeRange", SizeRange, 0, 16000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.range.minimum, c.minimum) << c.name;
        EXPECT_EQ(c.range.maximum, c.maximum) << c.name;
    }
    // Two 32-bit numbers with no padding between or after them.
    EXPECT_EQ(sizeof(PropRange), 8u);

    // Six words: a zero, four consecutive numbers and a closing zero.
    const std::uint32_t completionItems[] = {0, 1019, 1020, 1021, 1022, 0};
    // Must stop the test on a mismatch, since the loop below indexes CompletionList by the length
    // of the expected list.
    ASSERT_EQ(sizeof(CompletionList), sizeof(completionItems));
    for (std::size_t word = 0; word < std::size(completionItems); ++word) {
        EXPECT_EQ(CompletionList[word], completionItems[word]) << "CompletionList word " << word;
    }
}

TEST(PropertyTableTest, Texts) {
    // Compares characters up to the terminator; the lengths in bytes are checked where the texts
    // are read as properties.
    EXPECT_STREQ(AuthorName, "Orvant Software");
    EXPECT_STREQ(VersionText, "1.0");
}

} // namespace
} // namespace orvant
