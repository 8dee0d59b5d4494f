// The property values PropDword and PropData: what they hold, copies, equality and memory.
#include "definition/prop_data.h"
#include "definition/prop_dword.h"
#include "tests/support/test_memory.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace orvant {
namespace {

// Takes exactly `size` bytes, so zero bytes and the terminator are part of the result and take
// part in comparisons. `data` must point to at least that many bytes; the tests that use this
// check size or buffer first.
std::string Content(const PropData& value) {
    return std::string(reinterpret_cast<const char*>(value.data), value.size);
}

// ---- PropDword

TEST(PropDwordTest, HoldsItsInteger) {
    const std::int32_t cases[] = {0, 1, -1, 16000, INT32_MIN, INT32_MAX};
    for (const std::int32_t integer : cases) {
        const PropDword value(integer);
        EXPECT_EQ(value.value, integer);
        // The number is written out rather than taken from PropDwordClassId, so a change to that
        // constant shows here.
        EXPECT_EQ(value.GetClassId(), 0x44575244u) << integer;
    }
}

TEST(PropDwordTest, EqualityComparesTheIntegers) {
    struct Case {
        std::int32_t left;
        std::int32_t right;
        std::int32_t equal;
    };
    const Case cases[] = {{0, 0, 1}, {-1, 1, 0}, {-1, -1, 1}, {INT32_MIN, INT32_MAX, 0}};
    for (const Case& c : cases) {
        const PropDword left(c.left);
        const PropDword right(c.right);
        EXPECT_EQ(left.IsEqual(&right), c.equal) << c.left << " and " << c.right;
        // Asked from both sides, since each object runs the comparison with itself as the left
        // operand.
        EXPECT_EQ(right.IsEqual(&left), c.equal) << c.right << " and " << c.left;
    }
}

TEST(PropDwordTest, IsNeverEqualToNullOrAPropData) {
    const PropDword zero(0);
    const PropData empty(nullptr);
    EXPECT_EQ(zero.IsEqual(nullptr), 0);
    // An empty PropData's `size` sits where a PropDword keeps its value: 0 and 0.
    EXPECT_EQ(zero.IsEqual(&empty), 0);
}

TEST(PropDwordTest, CopyIsANewValueWithTheSameInteger) {
    const PropDword source(-16000);
    // Watching starts after the source exists, so the counts cover the copy alone: one block for
    // the object and, as the integer lies inside it, none besides.
    test::MemoryWatch watch;
    PropValue* copy = source.CreateCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &source);
    EXPECT_EQ(copy->GetClassId(), PropDwordClassId);
    EXPECT_EQ(static_cast<PropDword*>(copy)->value, -16000);
    EXPECT_EQ(copy->IsEqual(&source), 1);
    copy->Delete();
    EXPECT_EQ(watch.Allocations(), 1u);
    EXPECT_EQ(watch.Releases(), 1u);
}

TEST(PropDwordTest, CopyWithoutMemoryIsNull) {
    const PropDword source(5);
    // While this object lives, allocations fail. The copy then has to come back as null, so
    // callers must check the result before using it.
    test::AllocationFailure failure;
    EXPECT_EQ(source.CreateCopy(), nullptr);
}

// ---- PropData construction

TEST(PropDataTest, TextIsCopiedWithItsTerminator) {
    struct Case {
        const char* text;
        std::uint32_t size;
    };
    // Sizes include the terminator: "1.0" has three characters and takes 4 bytes, and an empty
    // text still takes 1.
    const Case cases[] = {{"1.0", 4}, {"", 1}, {"Orvant Software", 16}};
    for (const Case& c : cases) {
        test::MemoryWatch watch;
        PropData value(c.text);
        ASSERT_EQ(value.size, c.size) << '"' << c.text << '"';
        ASSERT_NE(value.data, nullptr);
        EXPECT_NE(static_cast<const void*>(value.data), static_cast<const void*>(c.text));
        // The expected string is built with an explicit length; built from the pointer alone it
        // would end before the terminator and never match.
        EXPECT_EQ(Content(value), std::string(c.text, c.size)) << '"' << c.text << '"';
        EXPECT_EQ(value.GetClassId(), 0x44415441u);
        // The value itself is a local, so the only allocation is its buffer.
        EXPECT_EQ(watch.Allocations(), 1u);
    }
}

TEST(PropDataTest, NullTextGivesAnEmptyValue) {
    test::MemoryWatch watch;
    // Null differs from an empty text: it gives size 0 and no buffer, where "" gives size 1 and a
    // buffer holding the terminator.
    const PropData value(nullptr);
    EXPECT_EQ(value.size, 0u);
    EXPECT_EQ(value.data, nullptr);
    EXPECT_EQ(value.GetClassId(), PropDataClassId);
    EXPECT_EQ(watch.Allocations(), 0u);
}

TEST(PropDataTest, TextWithoutMemoryGivesAnEmptyValue) {
    test::AllocationFailure failure;
    const PropData value("1.0");
    // A failed allocation leaves no trace of the text's length: size falls back to 0 together with
    // the null buffer, so a reader that trusts size reads nothing.
    EXPECT_EQ(value.size, 0u);
    EXPECT_EQ(value.data, nullptr);
}

TEST(PropDataTest, BytesAreCopied) {
    // Zero bytes at the start and in the middle show that the count governs the copy; one that
    // ended at a zero would lose the rest.
    const std::uint8_t bytes[] = {0x00, 0xFF, 0x10, 0x00, 0x7F};
    PropData value(5, bytes);
    ASSERT_EQ(value.size, 5u);
    ASSERT_NE(value.data, nullptr);
    EXPECT_NE(value.data, bytes);
    EXPECT_EQ(std::memcmp(value.data, bytes, 5), 0);
}

// The buffer comes from a memory that fills fresh blocks with a pattern: left unfilled, the
// host would read that pattern.
TEST(PropDataTest, CountWithoutBytesGivesZeros) {
    const PropData value(8, nullptr);
    ASSERT_EQ(value.size, 8u);
    ASSERT_NE(value.data, nullptr);
    for (std::uint32_t i = 0; i < value.size; ++i) {
        EXPECT_EQ(value.data[i], 0) << "byte " << i;
    }
}

TEST(PropDataTest, ZeroCountObtainsNoBuffer) {
    const std::uint8_t bytes[] = {1};
    test::MemoryWatch watch;
    // The count decides, not the pointer: a valid source with count 0 gives the same empty value
    // as a null one.
    const PropData withBytes(0, bytes);
    const PropData withoutBytes(0, nullptr);
    EXPECT_EQ(watch.Allocations(), 0u);
    EXPECT_EQ(withBytes.size, 0u);
    EXPECT_EQ(withBytes.data, nullptr);
    EXPECT_EQ(withoutBytes.size, 0u);
    EXPECT_EQ(withoutBytes.data, nullptr);
}

TEST(PropDataTest, BufferWithoutMemoryGivesAnEmptyValue) {
    const std::uint8_t bytes[] = {1, 2, 3};
    test::AllocationFailure failure;
    const PropData value(3, bytes);
    EXPECT_EQ(value.size, 0u);
    EXPECT_EQ(value.data, nullptr);
}

// ---- PropData copies

TEST(PropDataTest, CopyHasItsOwnBufferWithTheSameBytes) {
    const PropData source("1.0");
    test::MemoryWatch watch;
    PropValue* copy = source.CreateCopy();
    ASSERT_NE(copy, nullptr);
    const auto* data = static_cast<PropData*>(copy);
    EXPECT_EQ(copy->GetClassId(), PropDataClassId);
    ASSERT_EQ(data->size, 4u);
    EXPECT_NE(data->data, source.data);
    EXPECT_EQ(Content(*data), std::string("1.0", 4));
    EXPECT_EQ(copy->IsEqual(&source), 1);
    EXPECT_EQ(source.IsEqual(copy), 1);
    // One block for the new object and one for its buffer.
    EXPECT_EQ(watch.Allocations(), 2u);
    copy->Delete();
    EXPECT_EQ(watch.Releases(), 2u);
    // Read after the copy has been deleted: had the two shared a buffer, the source would now
    // point at released memory.
    EXPECT_EQ(Content(source), std::string("1.0", 4));
}

TEST(PropDataTest, CopyOfAnEmptyValueObtainsNoBuffer) {
    const PropData source(nullptr);
    test::MemoryWatch watch;
    PropValue* copy = source.CreateCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<PropData*>(copy)->size, 0u);
    EXPECT_EQ(static_cast<PropData*>(copy)->data, nullptr);
    // Only the object itself is allocated.
    EXPECT_EQ(watch.Allocations(), 1u);
    copy->Delete();
}

TEST(PropDataTest, CopyWithoutAnyMemoryIsNull) {
    const PropData source("1.0");
    test::AllocationFailure failure;
    EXPECT_EQ(source.CreateCopy(), nullptr);
}

TEST(PropDataTest, CopyWhoseBufferCannotBeObtainedIsEmpty) {
    const PropData source("1.0");
    // Placed outside the block below so that it also sees the release. The failure has to end
    // first, while the watch goes on until the copy is deleted.
    test::MemoryWatch watch;
    PropValue* copy = nullptr;
    {
        test::AllocationFailure failure(1); // the object, then no buffer
        copy = source.CreateCopy();
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<PropData*>(copy)->size, 0u);
    EXPECT_EQ(static_cast<PropData*>(copy)->data, nullptr);
    // A copy that is not null can still lack the content, so success has to be judged by its size
    // and buffer as well.
    EXPECT_EQ(copy->IsEqual(&source), 0);
    copy->Delete();
    EXPECT_EQ(watch.Allocations(), watch.Releases());
}

// ---- PropData equality

TEST(PropDataTest, EqualityComparesSizesThenBytes) {
    const std::uint8_t abcd[] = {'a', 'b', 'c', 'd'};
    const std::uint8_t abce[] = {'a', 'b', 'c', 'e'};
    const std::uint8_t xbcd[] = {'x', 'b', 'c', 'd'};
    struct Case {
        const char* name;
        PropData left;
        PropData right;
        std::int32_t equal;
    };
    // An empty text has size 1 and a null one size 0, so they differ. In the row with the same
    // start, comparing only the first three bytes would wrongly find the values equal.
    const Case cases[] = {
        {"equal bytes", PropData(4, abcd), PropData(4, abcd), 1},
        {"last byte differs", PropData(4, abcd), PropData(4, abce), 0},
        {"first byte differs", PropData(4, abcd), PropData(4, xbcd), 0},
        {"sizes differ, same start", PropData(3, abcd), PropData(4, abcd), 0},
        {"empty text and null", PropData(""), PropData(nullptr), 0},
        {"two empty values", PropData(nullptr), PropData(0, nullptr), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left.IsEqual(&c.right), c.equal) << c.name;
        EXPECT_EQ(c.right.IsEqual(&c.left), c.equal) << c.name << ", reversed";
        EXPECT_EQ(c.left.IsEqual(&c.left), 1) << c.name << ", with itself";
    }
}

TEST(PropDataTest, SizeWithoutBufferIsNotEqual) {
    PropData broken(nullptr);
    broken.size = 4; // a host-made value that breaks the invariant
    // This text also has size 4, so the sizes agree and only a check for the missing buffer keeps
    // the comparison from reading through null.
    const PropData text("1.0");
    EXPECT_EQ(broken.IsEqual(&text), 0);
    EXPECT_EQ(text.IsEqual(&broken), 0);
    // Puts back the state the constructor left, so that the destructor meets a consistent empty
    // value.
    broken.size = 0;
}

TEST(PropDataTest, IsNeverEqualToNullOrAPropDword) {
    const PropData empty(nullptr);
    const PropData text("1.0");
    const PropDword zero(0);
    // Null has to be refused even by an empty value, whose own buffer pointer is null too.
    EXPECT_EQ(empty.IsEqual(nullptr), 0);
    EXPECT_EQ(text.IsEqual(nullptr), 0);
    // A PropDword's value sits where a PropData keeps its size: 0 and 0.
    EXPECT_EQ(empty.IsEqual(&zero), 0);
}

// ---- Disposal

TEST(PropValueDisposalTest, DeleteGivesTheBufferBackExactlyOnce) {
    test::MemoryWatch watch;
    PropValue* value = new PropData("Orvant Software");
    ASSERT_NE(value, nullptr);
    // The object and its text buffer; the release count below has to match this number.
    ASSERT_EQ(watch.Allocations(), 2u);
    value->Delete();
    EXPECT_EQ(watch.Releases(), 2u); // buffer and object, each once
}

TEST(PropValueDisposalTest, DeleteOfAnEmptyValueGivesBackOnlyTheObject) {
    test::MemoryWatch watch;
    PropValue* value = new PropData(nullptr);
    ASSERT_NE(value, nullptr);
    value->Delete();
    EXPECT_EQ(watch.Allocations(), 1u);
    EXPECT_EQ(watch.Releases(), 1u);
}

TEST(PropValueDisposalTest, DeleteOfAPropDwordGivesBackTheObject) {
    test::MemoryWatch watch;
    PropValue* value = new PropDword(7);
    ASSERT_NE(value, nullptr);
    value->Delete();
    EXPECT_EQ(watch.Allocations(), 1u);
    EXPECT_EQ(watch.Releases(), 1u);
}

// What the host does through position 1 with its "free the storage" flag.
TEST(PropValueDisposalTest, DestructorGivesTheBufferBack) {
    test::MemoryWatch watch;
    // A count without bytes still obtains a buffer, so there are two blocks to give back.
    PropValue* value = new PropData(3, nullptr);
    ASSERT_NE(value, nullptr);
    // Deleting through the base pointer reaches PropData's cleanup only if the destructor is
    // virtual; otherwise the buffer would be left behind.
    delete value;
    EXPECT_EQ(watch.Allocations(), 2u);
    EXPECT_EQ(watch.Releases(), 2u);

    test::MemoryWatch scoped;
    { const PropData local("1.0"); }
    // The value was a local, so only its buffer was allocated, and leaving the inner block
    // released it without a call to Delete.
    EXPECT_EQ(scoped.Allocations(), 1u);
    EXPECT_EQ(scoped.Releases(), 1u);
}

} // namespace
} // namespace orvant
