// Arbitrary bytes of any length as a stored record. Load takes a whole 41-byte record of version
// 0 and refuses everything else without changing a setting and, for a wrong size, without
// reading a byte of it; an accepted record saves back to the same 41 bytes.
#include "definition/circular_mvt.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sanitizer/asan_interface.h>

namespace orvant {
namespace {

constexpr std::size_t RecordBytes = 41;

// The settings in record order, read from the bytes on their own terms.
struct Settings {
    std::uint32_t words[10];
};

std::uint32_t LittleEndianWord(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

Settings SettingsOf(const CircularMvt& movement) {
    return Settings{{
        static_cast<std::uint32_t>(movement.centreX),
        static_cast<std::uint32_t>(movement.centreY),
        movement.radius,
        movement.startAngle,
        static_cast<std::uint32_t>(movement.minSpiralRadius),
        static_cast<std::uint32_t>(movement.maxSpiralRadius),
        movement.flags,
        static_cast<std::uint32_t>(movement.onCompletion),
        static_cast<std::uint32_t>(movement.angularVelocity),
        static_cast<std::uint32_t>(movement.spiralVelocity),
    }};
}

Settings SettingsIn(const std::uint8_t* record) {
    Settings settings{};
    for (std::size_t i = 0; i < 10; ++i) {
        settings.words[i] = LittleEndianWord(record + 1 + 4 * i);
    }
    return settings;
}

bool operator==(const Settings& a, const Settings& b) {
    return std::memcmp(a.words, b.words, sizeof a.words) == 0;
}

// Every setting away from its default and from every other, so that a refused record that
// changed one would show.
void GiveDistinctSettings(CircularMvt& movement) {
    movement.centreX = -123456;
    movement.centreY = 654321;
    movement.radius = 0xFEDCBA98u;
    movement.startAngle = 77777u;
    movement.minSpiralRadius = -5;
    movement.maxSpiralRadius = 0x7FFFFFF0;
    movement.flags = 0x80000002u;
    movement.onCompletion = 9;
    movement.angularVelocity = -42;
    movement.spiralVelocity = 31;
}

} // namespace
} // namespace orvant

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvant;
    // Load's size is 32 bits wide; longer inputs say nothing new.
    if (size > 0xFFFFu) {
        return 0;
    }
    const auto recordSize = static_cast<std::uint32_t>(size);

    CircularMvt movement;
    GiveDistinctSettings(movement);
    const Settings before = SettingsOf(movement);

    const bool acceptable = recordSize == RecordBytes && data[0] == 0;
    // The record in a block of its own with one byte more, so that an empty one is a real block.
    // That byte, and for any size but 41 the whole record, is poisoned: Load must not read it.
    const std::unique_ptr<std::uint8_t[]> record(new std::uint8_t[size + 1]);
    std::memcpy(record.get(), data, size);
    if (recordSize == RecordBytes) {
        ASAN_POISON_MEMORY_REGION(record.get() + size, 1);
    } else {
        ASAN_POISON_MEMORY_REGION(record.get(), size + 1);
    }
    const std::int32_t loaded = movement.Load(record.get(), recordSize, 0xA5A5A5A5u);
    ASAN_UNPOISON_MEMORY_REGION(record.get(), size + 1);
    fuzz::Require(loaded == (acceptable ? 1 : 0),
                  "Load answers 1 exactly for 41 bytes of version 0");
    if (acceptable) {
        fuzz::Require(SettingsOf(movement) == SettingsIn(data), "an accepted record sets all ten");
    } else {
        fuzz::Require(SettingsOf(movement) == before, "a refused record changes no setting");
    }

    // Saved into a buffer of exactly the record's size: a write past it fails.
    const std::unique_ptr<std::uint8_t[]> saved(new std::uint8_t[RecordBytes]);
    std::uint32_t savedSize = 0xCCCCCCCCu;
    fuzz::Require(movement.Save(saved.get(), &savedSize, 0x5A5A5A5Au) == 1, "Save answers 1");
    fuzz::Require(savedSize == RecordBytes, "Save stores the record's size");
    fuzz::Require(saved[0] == 0, "the saved record has version 0");
    fuzz::Require(SettingsIn(saved.get()) == SettingsOf(movement), "Save writes every setting");
    if (acceptable) {
        fuzz::Require(std::memcmp(saved.get(), data, RecordBytes) == 0,
                      "an accepted record saves back to the same bytes");
    }

    std::uint32_t sizeOnly = 0;
    fuzz::Require(movement.Save(nullptr, &sizeOnly, 0) == 1 && sizeOnly == RecordBytes,
                  "Save without a buffer reports the size alone");

    // The saved record is taken by a fresh definition, which then holds the same settings.
    CircularMvt reloaded;
    fuzz::Require(reloaded.Load(saved.get(), RecordBytes, 0) == 1, "a saved record is accepted");
    fuzz::Require(reloaded.IsEqual(&movement) == 1, "a saved record restores an equal definition");
    return 0;
}
