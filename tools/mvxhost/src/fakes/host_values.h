#pragma once
// The tool's stand-in for the property values the host makes.

#include <cstdint>

namespace orvant::mvxhost::fakes {

// A property value made by the host, as the host hands it to SetPropertyValue:
// the PropValue table first, then the value's word at byte 4 (for a PropDword
// the value; for a PropData the size, with the data pointer at byte 8). Guard
// bytes follow the value's own bytes at once, so that a module that writes past
// the value is seen. It counts the operations the module calls on it.
class HostValue {
public:
    static constexpr std::uint32_t GuardBytes = 16;

    static HostValue Dword(std::int32_t value);
    // A value of the other class (a PropData): size, then the data pointer.
    static HostValue Data(std::uint32_t size, const void* bytes = nullptr);

    const void* Object() const { return this; }
    std::int32_t Word4() const { return word4_; }
    int Destroyed() const { return destroyed_; }
    int Deleted() const { return deleted_; }
    int Copied() const { return copied_; }
    int Compared() const { return compared_; }
    int Identified() const { return identified_; }

    // The value's own bytes as the module sees them: 8 for a PropDword, 12 for a PropData.
    std::uint32_t Extent() const;
    // The first guard byte the module wrote, counted from the value's start (Extent() for the
    // first guard byte), or -1 when every guard byte is as the host left it.
    int FirstWrittenGuard() const;

private:
    HostValue(std::uint32_t classId, std::int32_t word4);

    [[maybe_unused]] const void* const* table_; // the first word, which the module reads
    std::int32_t word4_;
    // A PropData's data pointer, then the guard bytes; a PropDword's guard bytes start here.
    std::uint8_t tail_[4 + GuardBytes] = {};
    std::uint32_t classId_;
    int destroyed_ = 0;
    int deleted_ = 0;
    int copied_ = 0;
    int compared_ = 0;
    int identified_ = 0;

    friend struct HostValueOperations;
};

} // namespace orvant::mvxhost::fakes
