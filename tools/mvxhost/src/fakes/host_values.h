#pragma once
// The tool's stand-in for the property values the host makes.

#include <cstdint>

namespace fakes {

// A property value made by the host, as the host hands it to SetPropertyValue:
// the PropValue table first, then the value's word at byte 4 (for a PropDword
// the value; for a PropData the size, with the data pointer at byte 8). It
// counts the operations the module calls on it.
class HostValue {
public:
    static HostValue dword(std::int32_t value);
    // A value of the other class (a PropData): size, then the data pointer.
    static HostValue data(std::uint32_t size, const void* bytes = nullptr);

    const void* object() const { return this; }
    std::int32_t word4() const { return word4_; }
    int destroyed() const { return destroyed_; }
    int deleted() const { return deleted_; }
    int copied() const { return copied_; }
    int compared() const { return compared_; }
    int identified() const { return identified_; }

private:
    HostValue(std::uint32_t classId, std::int32_t word4);

    const void* const* table_;
    std::int32_t word4_;
    const void* word8_ = nullptr;
    std::uint32_t classId_;
    int destroyed_ = 0;
    int deleted_ = 0;
    int copied_ = 0;
    int compared_ = 0;
    int identified_ = 0;

    friend struct HostValueOperations;
};

} // namespace fakes
