// Save and Load of the definition's stored record: its layout, round trips and refused records.
#include "definition/circular_mvt.h"
#include "definition/stored_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace orvant {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One version byte and ten 4-byte settings make 41 bytes. Words are least significant byte first:
// F4 01 00 00 is 0xF4 + 0x01 * 256 = 244 + 256 = 500.
const Bytes defaultRecord = {
    0x00,                   // version
    0xC8, 0x00, 0x00, 0x00, // centreX 200
    0xC8, 0x00, 0x00, 0x00, // centreY 200
    0x32, 0x00, 0x00, 0x00, // radius 50
    0x00, 0x00, 0x00, 0x00, // startAngle 0
    0x05, 0x00, 0x00, 0x00, // minSpiralRadius 5
    0xF4, 0x01, 0x00, 0x00, // maxSpiralRadius 500
    0x01, 0x00, 0x00, 0x00, // flags: MoveAtStart
    0x00, 0x00, 0x00, 0x00, // onCompletion: CompletionStop
    0xB4, 0x00, 0x00, 0x00, // angularVelocity 180
    0x00, 0x00, 0x00, 0x00, // spiralVelocity 0
};

// Where each setting lives in the record, and how to read it as its 32 bits.
struct StoredSetting {
    const char* name;
    // Counted from the version byte, so the settings start at 1 and follow every 4 bytes.
    std::uint32_t offset;
    // Signed settings are converted to unsigned, which keeps their bits: -1 reads as 0xFFFFFFFF.
    // One comparison then serves both kinds. The lambdas capture nothing, so they convert to this
    // plain pointer.
    std::uint32_t (*bits)(const CircularMvt&);
};

// Several tests loop over this table, so a setting left out of it would drop out of their checks
// without any failure.
const StoredSetting storedSettings[] = {
    {"centreX", 1, [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.centreX); }},
    {"centreY", 5, [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.centreY); }},
    {"radius", 9, [](const CircularMvt& m) { return m.radius; }},
    {"startAngle", 13, [](const CircularMvt& m) { return m.startAngle; }},
    {"minSpiralRadius", 17,
     [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.minSpiralRadius); }},
    {"maxSpiralRadius", 21,
     [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.maxSpiralRadius); }},
    {"flags", 25, [](const CircularMvt& m) { return m.flags; }},
    {"onCompletion", 29,
     [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.onCompletion); }},
    {"angularVelocity", 33,
     [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.angularVelocity); }},
    {"spiralVelocity", 37,
     [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.spiralVelocity); }},
};

// The bytes are widened before shifting because a plain byte promotes to int, where a shift by 24
// could reach the sign bit. The offset is not checked: offset + 3 must lie inside the record, as
// 37 + 3 = 40 does for the last setting of 41 bytes.
std::uint32_t LittleEndianAt(const Bytes& record, std::uint32_t offset) {
    return static_cast<std::uint32_t>(record[offset]) |
           static_cast<std::uint32_t>(record[offset + 1]) << 8 |
           static_cast<std::uint32_t>(record[offset + 2]) << 16 |
           static_cast<std::uint32_t>(record[offset + 3]) << 24;
}

// Every setting away from its default and from every other, flags with bits 1 to 31 in play.
void ChangeAll(CircularMvt& movement) {
    movement.centreX = -16001;
    movement.centreY = 123456789;
    movement.startAngle = 400;
    // Above the largest signed 32-bit value, so a radius handled as a signed number with a range
    // check would show.
    movement.radius = 0x80000000u;
    // The minimum lies above the maximum on purpose: a Save or Load that ordered or clamped the
    // band would break the round trip.
    movement.minSpiralRadius = 600;
    movement.maxSpiralRadius = -3;
    // Bit 0, the only one set in the default flags, is clear here.
    movement.flags = 0xA5A5A5A4u;
    movement.onCompletion = 7;
    movement.spiralVelocity = -25;
    movement.angularVelocity = 36000;
}

Bytes Save(const MvtBase& movement) {
    // The filler makes a byte that Save skipped visible when the record is compared.
    Bytes record(StoredCircularMvt::Size, 0xEE);
    std::uint32_t size = 0;
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void.
    EXPECT_EQ(movement.Save(record.data(), &size, 0), 1);
    EXPECT_EQ(size, StoredCircularMvt::Size);
    return record;
}

void ExpectSameSettings(const CircularMvt& actual, const CircularMvt& expected) {
    for (const StoredSetting& setting : storedSettings) {
        EXPECT_EQ(setting.bits(actual), setting.bits(expected)) << setting.name;
    }
}

TEST(StoredRecordTest, DefaultSettingsGiveTheDefaultRecord) {
    const CircularMvt movement;
    EXPECT_EQ(Save(movement), defaultRecord);
}

TEST(StoredRecordTest, SaveWithNullBufferReportsTheSizeAlone) {
    const CircularMvt movement;
    // Starts at a value that is not the answer, so a Save that left the size alone would fail.
    std::uint32_t size = 0xFFFFFFFFu;
    // The last argument is nonzero here and 0 in the other calls, which shows that it does not
    // alter the result.
    EXPECT_EQ(static_cast<const MvtBase&>(movement).Save(nullptr, &size, 0x1234), 1);
    // The literal, not StoredCircularMvt::Size, so that a change to the constant is caught too.
    EXPECT_EQ(size, 41u);
}

TEST(StoredRecordTest, SaveWritesExactly41Bytes) {
    CircularMvt movement;
    ChangeAll(movement);
    // The record takes bytes 4 to 44, with guards at 0 to 3 and 45 to 48.
    std::array<std::uint8_t, 4 + 41 + 4> guarded{};
    guarded.fill(0x5A);
    std::uint32_t size = 0;
    EXPECT_EQ(movement.Save(guarded.data() + 4, &size, 0), 1);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(guarded[i], 0x5A) << "guard byte before, " << i;
        EXPECT_EQ(guarded[4 + 41 + i], 0x5A) << "guard byte after, " << i;
    }
}

// Each setting at its own offset, least significant byte first, in record order.
TEST(StoredRecordTest, EachSettingHasItsOwnPlaceInTheRecord) {
    // Byte 0 stays 0, the version that Load accepts.
    Bytes record(41);
    for (std::size_t i = 1; i < record.size(); ++i) {
        // Steps of 7 modulo 256 give 40 different bytes, so a swapped or shifted byte cannot go
        // unnoticed. Bytes 1 to 4 are 87, 8E, 95 and 9C, which makes centreX 0x9C958E87.
        record[i] = static_cast<std::uint8_t>(i * 7 + 0x80);
    }
    CircularMvt movement;
    ASSERT_EQ(static_cast<MvtBase&>(movement).Load(record.data(), 41, 0), 1);
    for (const StoredSetting& setting : storedSettings) {
        EXPECT_EQ(setting.bits(movement), LittleEndianAt(record, setting.offset)) << setting.name;
    }
    EXPECT_EQ(Save(movement), record);
}

TEST(StoredRecordTest, RoundTripKeepsEverySetting) {
    CircularMvt source;
    ChangeAll(source);
    CircularMvt loaded;
    const Bytes record = Save(source);
    ASSERT_EQ(loaded.Load(record.data(), 41, 0), 1);
    ExpectSameSettings(loaded, source);
    // Checks the definition's own comparison as well, apart from the field-by-field one above.
    EXPECT_EQ(loaded.IsEqual(&source), 1);
    EXPECT_EQ(Save(loaded), record);
}

TEST(StoredRecordTest, AllOnesWordsAreTakenBitForBit) {
    Bytes record(41, 0xFF);
    // Only the version is put back to 0, as 0xFF there would have the record refused.
    record[0] = 0;
    CircularMvt movement;
    ASSERT_EQ(movement.Load(record.data(), 41, 0), 1);
    EXPECT_EQ(movement.centreX, -1);
    EXPECT_EQ(movement.radius, 4294967295u);
    EXPECT_EQ(movement.startAngle, 4294967295u);
    EXPECT_EQ(movement.flags, 0xFFFFFFFFu);
    for (const StoredSetting& setting : storedSettings) {
        EXPECT_EQ(setting.bits(movement), 0xFFFFFFFFu) << setting.name;
    }
    EXPECT_EQ(Save(movement), record);
}

TEST(StoredRecordTest, LoadOfTheDefaultRecordRestoresTheDefaults) {
    CircularMvt movement;
    // Moves every setting off its default first, so the defaults found afterwards must have come
    // from the record.
    ChangeAll(movement);
    ASSERT_EQ(movement.Load(defaultRecord.data(), 41, 0), 1);
    const CircularMvt fresh;
    EXPECT_EQ(movement.IsEqual(&fresh), 1);
}

struct Refusal {
    const char* name;
    // The size told to Load, not the length of the buffer behind it.
    std::uint32_t size;
    std::uint8_t version;
};

TEST(StoredRecordTest, RefusedRecordsChangeNothing) {
    // Each row is wrong in one respect only: a bad size comes with version 0, a bad version with
    // size 41. Sizes 40 and 42 catch a check that tests one side alone.
    const Refusal refusals[] = {
        {"size 0", 0, 0},     {"size 40", 40, 0},         {"size 42", 42, 0},
        {"version 1", 41, 1}, {"version 0xFF", 41, 0xFF}, {"size 0xFFFFFFFF", 0xFFFFFFFFu, 0},
    };
    for (const Refusal& refusal : refusals) {
        // A whole valid record of other settings, longer than any size tried but the last.
        Bytes record(64, 0);
        std::copy(defaultRecord.begin(), defaultRecord.end(), record.begin());
        record[0] = refusal.version;
        // Replaces the low byte of the radius, turning 50 into 153.
        record[9] = 0x99; // a radius the movement does not hold

        CircularMvt movement;
        ChangeAll(movement);
        // Given the same changes but never loaded, this is what the movement must still equal.
        CircularMvt unchanged;
        ChangeAll(unchanged);
        EXPECT_EQ(movement.Load(record.data(), refusal.size, 0), 0) << refusal.name;
        ExpectSameSettings(movement, unchanged);
    }
}

TEST(StoredRecordTest, WrongSizeIsRefusedWithoutReadingTheBuffer) {
    CircularMvt movement;
    // With a null buffer, reading even the version byte before checking the size would crash the
    // test.
    EXPECT_EQ(movement.Load(nullptr, 0, 0), 0);
    EXPECT_EQ(movement.Load(nullptr, 40, 0), 0);
    EXPECT_EQ(movement.Load(nullptr, 42, 0), 0);
    const CircularMvt fresh;
    EXPECT_EQ(movement.IsEqual(&fresh), 1);
}

} // namespace
} // namespace orvant
