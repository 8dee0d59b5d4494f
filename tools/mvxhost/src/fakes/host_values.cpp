// The operation table of the host's property values, counting each call.
#include "fakes/host_values.h"

#include "contract/prop_value.h"
#include "platform/calling_convention.h"

#include <cstddef>
#include <cstring>

namespace orvant::mvxhost::fakes {

// Serves the calls a module makes through valueTable. self can be cast straight to HostValue
// because the table pointer is its first member. Destroy and DeleteValue only count and free
// nothing, so the value and its counters can still be read afterwards.
struct HostValueOperations {
    static void* MVX_THISCALL Destroy(void* self, std::uint32_t /*flags*/) {
        ++static_cast<HostValue*>(self)->destroyed_;
        return self;
    }
    static void MVX_THISCALL DeleteValue(void* self) { ++static_cast<HostValue*>(self)->deleted_; }
    // Returns null, so the caller gets no second value to release.
    static void* MVX_THISCALL CreateCopy(void* self) {
        ++static_cast<HostValue*>(self)->copied_;
        return nullptr;
    }
    // Compares only the word at byte 4, not the class: a PropDword of 12 equals a PropData of size
    // 12. A null other gives 0.
    static std::int32_t MVX_THISCALL IsEqual(void* self, const void* other) {
        auto* value = static_cast<HostValue*>(self);
        ++value->compared_;
        return static_cast<std::int32_t>(
            other != nullptr && static_cast<const HostValue*>(other)->word4_ == value->word4_);
    }
    static std::uint32_t MVX_THISCALL ClassId(void* self) {
        auto* value = static_cast<HostValue*>(self);
        ++value->identified_;
        return value->classId_;
    }
};

namespace {

// What the host leaves in its guard bytes: no byte a module writes by chance.
constexpr std::uint8_t GuardByte(std::uint32_t index) {
    // The cast keeps the low byte: index 0 gives 0xA5, 1 gives 0x9E, and 5 gives 0x182, kept as
    // 0x82.
    return static_cast<std::uint8_t>(0xA5 ^ (index * 0x3B));
}

// The module reaches an operation by its place in this table, so the order must stay as it is.
const void* const valueTable[] = {
    reinterpret_cast<const void*>(&HostValueOperations::Destroy),
    reinterpret_cast<const void*>(&HostValueOperations::DeleteValue),
    reinterpret_cast<const void*>(&HostValueOperations::CreateCopy),
    reinterpret_cast<const void*>(&HostValueOperations::IsEqual),
    reinterpret_cast<const void*>(&HostValueOperations::ClassId),
};

} // namespace

HostValue::HostValue(std::uint32_t classId, std::int32_t word4)
    : table_(valueTable), word4_(word4), classId_(classId) {
    static_assert(offsetof(HostValue, word4_) == contract::value::PropDwordValueOffset);
    static_assert(offsetof(HostValue, word4_) == contract::value::PropDataSizeOffset);
    static_assert(offsetof(HostValue, tail_) == contract::value::PropDataDataOffset);
    // tail_ begins at byte 8, so the guard starts at tail_[0] for a PropDword (8 - 8) and at
    // tail_[4] for a PropData (12 - 8).
    const std::uint32_t guardAt = Extent() - contract::value::PropDataDataOffset;
    for (std::uint32_t i = 0; i < GuardBytes; ++i) {
        tail_[guardAt + i] = GuardByte(i);
    }
}

std::uint32_t HostValue::Extent() const {
    return classId_ == contract::value::PropDataClassId ? contract::value::PropDataDataOffset + 4
                                                        : contract::value::PropDwordValueOffset + 4;
}

int HostValue::FirstWrittenGuard() const {
    const std::uint32_t guardAt = Extent() - contract::value::PropDataDataOffset;
    for (std::uint32_t i = 0; i < GuardBytes; ++i) {
        if (tail_[guardAt + i] != GuardByte(i)) {
            return static_cast<int>(Extent() + i);
        }
    }
    return -1;
}

HostValue HostValue::Dword(std::int32_t value) {
    return HostValue(contract::value::PropDwordClassId, value);
}

HostValue HostValue::Data(std::uint32_t size, const void* bytes) {
    HostValue value(contract::value::PropDataClassId, static_cast<std::int32_t>(size));
    // Stores the pointer itself, not the bytes behind it, so the caller must keep those alive as
    // long as the value is used.
    std::memcpy(value.tail_, &bytes, sizeof bytes);
    return value;
}

} // namespace orvant::mvxhost::fakes
