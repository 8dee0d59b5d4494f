#pragma once

// A property value holding one 32-bit integer: every numeric setting and the list's choice.

#include "definition/prop_value.h"
#include "host_interface/abi.h"

#include <cstddef>
#include <cstdint>

namespace orvant {

// "DWRD", read from the most significant byte down.
constexpr std::uint32_t PropDwordClassId = 0x44575244;

class PropDword : public PropValue {
public:
    explicit PropDword(std::int32_t initialValue) : value(initialValue) {}
    ~PropDword() override;

    void Delete() override;
    // Null when memory is exhausted.
    PropValue* CreateCopy() const override;
    // 0 for null or a value of another class.
    std::int32_t IsEqual(const PropValue* other) const override;
    std::uint32_t GetClassId() const override;

    // Read directly by the host and by SetPropertyValue; unsigned settings take its 32 bits.
    std::int32_t value;
};

#if ORVANT_HOST_LAYOUT
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
#endif
static_assert(offsetof(PropDword, value) == 4, "value follows the table pointer at byte 4");
static_assert(sizeof(PropDword) == 8, "a PropDword is its table pointer and value");
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#endif

} // namespace orvant
