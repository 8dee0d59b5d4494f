#pragma once

// A property value holding a counted byte buffer: the read-only texts, each with its
// terminating zero byte.

#include "definition/prop_value.h"
#include "host_interface/abi.h"

#include <cstddef>
#include <cstdint>

namespace orvant {

// "DATA", read from the most significant byte down.
constexpr std::uint32_t PropDataClassId = 0x44415441;

class PropData : public PropValue {
public:
    // A copy of the zero-terminated text with its terminator; empty for null or when the
    // buffer cannot be obtained.
    explicit PropData(const char* text);
    // A buffer of byteCount bytes copied from bytes, or zero-filled when bytes is null; empty
    // when byteCount is 0 or the buffer cannot be obtained.
    PropData(std::uint32_t byteCount, const void* bytes);
    // Gives the buffer back: the host may destroy a value through position 1 alone.
    ~PropData() override;

    // Gives the buffer back exactly once, then destroys the object.
    void Delete() override;
    // Null when the object cannot be allocated; empty when only its buffer cannot.
    PropValue* CreateCopy() const override;
    // 0 for null or a value of another class.
    std::int32_t IsEqual(const PropValue* other) const override;
    std::uint32_t GetClassId() const override;

    // Read directly by the host. `size` is 0 exactly when `data` is null; the buffer comes from
    // AllocateMemory and belongs to this value alone.
    std::uint32_t size = 0;
    std::uint8_t* data = nullptr;

private:
    void ReleaseBuffer();
};

#if ORVANT_HOST_LAYOUT
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
#endif
static_assert(offsetof(PropData, size) == 4, "size follows the table pointer at byte 4");
static_assert(offsetof(PropData, data) == 8, "data is at byte 8");
static_assert(sizeof(PropData) == 12, "a PropData is its table pointer, size and data");
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#endif

} // namespace orvant
