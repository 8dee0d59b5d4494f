// The module's catalogue: its one movement's name, identifier, icon and definition.
#include "definition/circular_mvt.h"
#include "module/catalogue.h"
#include "module/entry.h"
#include "services/module_instance.h"
#include "tests/support/test_memory.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace orvant {
namespace {

// The module as the loader leaves it: attached, with its own handle.
class Catalogue : public ::testing::Test {
protected:
    // Attach stores the handle in ModuleInstance, which the name lookup needs, so each test starts
    // with it set even if an earlier one changed it.
    void SetUp() override { DllMain(NativeModuleHandle(), DLL_PROCESS_ATTACH, nullptr); }
};

TEST_F(Catalogue, OffersOneMovement) {
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(GetNumberOfMvts(), 1);
    }
}

TEST_F(Catalogue, NameIsCutOffLikeTheWindowsStringLoader) {
    struct Case {
        std::int32_t size;
        const char* expected;
    };
    // The size counts the terminating null. The text has 17 characters, so 18 holds all of it, 17
    // loses the final "t", and 1 leaves room for the null alone.
    const Case cases[] = {
        {64, "Circular movement"}, {18, "Circular movement"}, // exactly the text and its null
        {17, "Circular movemen"},  {9, "Circular"},           {2, "C"}, {1, ""},
    };
    for (const Case& c : cases) {
        char buffer[80];
        // The filler shows where writing stopped. The 80 bytes exceed the largest size passed, 64,
        // so the index checked below stays inside the buffer.
        std::memset(buffer, '#', sizeof buffer);
        GetMvtName(0, buffer, c.size);
        EXPECT_STREQ(buffer, c.expected) << "size " << c.size;
        // Nothing is written past the terminating null.
        const std::size_t end = std::strlen(c.expected) + 1;
        EXPECT_EQ(buffer[end], '#') << "size " << c.size;
    }
}

TEST_F(Catalogue, NameOfAnAbsentIndexLeavesTheBufferAlone) {
    // 0x10000 has a low half of zero, so an index cut down to 16 bits would wrongly find movement
    // 0.
    for (std::int32_t index : {1, -1, 2, 0x10000}) {
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        GetMvtName(index, buffer, sizeof buffer);
        // The untouched buffer holds no null, so both strings are built with an explicit length
        // and all 32 bytes are compared.
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#'))
            << "index " << index;
    }
}

TEST_F(Catalogue, NameNeedsTheModuleHandle) {
    // Before the loader's attach notification there is no module to load the text from.
    const HINSTANCE saved = ModuleInstance;
    // With no handle the name comes back empty, unlike an absent index, which leaves the buffer as
    // it was. The saved handle returns before the check.
    ModuleInstance = nullptr;
    char buffer[32] = "unchanged";
    GetMvtName(0, buffer, sizeof buffer);
    ModuleInstance = saved;
    EXPECT_STREQ(buffer, "");
}

TEST_F(Catalogue, IdentifierReadsTpl1) {
    EXPECT_EQ(GetMvtID(0), 0x314C5054u);
    const std::uint32_t id = GetMvtID(0);
    char letters[5] = {};
    for (int i = 0; i < 4; ++i) {
        // The lowest byte is the first letter: 0x54 is T, then shifts of 8, 16 and 24 bits give P,
        // L and 1.
        letters[i] = static_cast<char>((id >> (8 * i)) & 0xFFu);
    }
    EXPECT_STREQ(letters, "TPL1");
    for (std::int32_t index : {1, -1, 7}) {
        EXPECT_EQ(GetMvtID(index), 0u) << "index " << index;
    }
}

TEST_F(Catalogue, IconIsThe32By32EightBitImage) {
    HICON icon = GetMvtIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    EXPECT_EQ(icon->bitsPerPixel, 8);
    // A 40-byte bitmap header, 256 palette entries of 4 bytes, 1024 pixel bytes and 128 mask bytes
    // make 2216.
    EXPECT_EQ(icon->imageSize, 2216u);
    // The system's shared handle: the same on every call.
    EXPECT_EQ(GetMvtIcon(0), icon);

    // No pixel is transparent.
    for (int byte = 0; byte < 128; ++byte) {
        EXPECT_EQ(icon->mask[byte], 0) << "mask byte " << byte;
    }
    // The corners show the near-white background.
    const std::size_t corners[][2] = {{0, 0}, {31, 0}, {0, 31}, {31, 31}};
    for (const auto& corner : corners) {
        // Pixels are one byte each, 32 to a row. The corners are the same four whether rows run
        // from the top or the bottom.
        const std::uint8_t index = icon->pixels[corner[1] * 32 + corner[0]];
        // A palette entry takes four bytes, with blue, green and red first, so the pixel's index
        // is multiplied by 4.
        const std::uint8_t* bgr = icon->palette + std::size_t{4} * index;
        EXPECT_EQ(bgr[0], 248);
        EXPECT_EQ(bgr[1], 248);
        EXPECT_EQ(bgr[2], 248);
    }
}

TEST_F(Catalogue, IconOfAnAbsentIndexIsNull) {
    for (std::int32_t index : {1, -1, 101}) {
        EXPECT_EQ(GetMvtIcon(index), nullptr) << "index " << index;
    }
}

TEST_F(Catalogue, CreatesADefaultDefinitionForItsOwnIdentifierAlone) {
    MvtBase* made = CreateMvt(0x314C5054);
    ASSERT_NE(made, nullptr);
    const CircularMvt defaults;
    EXPECT_EQ(made->IsEqual(&defaults), 1);
    made->Delete();

    test::MemoryWatch watch;
    // The first value is the identifier with its bytes in reverse order, and the third is one
    // above it, so a near match must fail too.
    for (std::uint32_t other : {0x54504C31u, 0u, 0x314C5055u, 0xFFFFFFFFu}) {
        EXPECT_EQ(CreateMvt(other), nullptr) << std::hex << other;
    }
    // An unknown identifier is turned away before any storage is taken, so there is nothing to
    // release.
    EXPECT_EQ(watch.Allocations(), 0u);
}

TEST_F(Catalogue, EachDefinitionIsIndependent) {
    auto* first = static_cast<CircularMvt*>(CreateMvt(CircularMvtId));
    auto* second = static_cast<CircularMvt*>(CreateMvt(CircularMvtId));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // If both pointers led to shared settings, the second radius would read 80 here instead of the
    // default 50.
    first->radius = 80;
    EXPECT_EQ(second->radius, 50u);
    first->Delete();
    second->Delete();
}

TEST_F(Catalogue, ExhaustedMemoryGivesNull) {
    test::AllocationFailure failure;
    EXPECT_EQ(CreateMvt(CircularMvtId), nullptr);
}

TEST_F(Catalogue, DeleteGivesTheStorageBack) {
    // The watch starts before the creation, so that the allocation and its matching release both
    // fall within its count.
    test::MemoryWatch watch;
    CreateMvt(CircularMvtId)->Delete();
    EXPECT_EQ(watch.Allocations(), 1u);
    EXPECT_EQ(watch.Releases(), 1u);
}

} // namespace
} // namespace orvant
