// The operation table of the host's property values, counting each call.
#include "fakes/host_values.h"

#include "contract/prop_value.h"
#include "platform/calling_convention.h"

#include <cstddef>

namespace orvant::mvxhost::fakes {

struct HostValueOperations {
    static void* MVX_THISCALL Destroy(void* self, std::uint32_t /*flags*/) {
        ++static_cast<HostValue*>(self)->destroyed_;
        return self;
    }
    static void MVX_THISCALL DeleteValue(void* self) { ++static_cast<HostValue*>(self)->deleted_; }
    static void* MVX_THISCALL CreateCopy(void* self) {
        ++static_cast<HostValue*>(self)->copied_;
        return nullptr;
    }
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
    static_assert(offsetof(HostValue, word8_) == contract::value::PropDataDataOffset);
}

HostValue HostValue::Dword(std::int32_t value) {
    return HostValue(contract::value::PropDwordClassId, value);
}

HostValue HostValue::Data(std::uint32_t size, const void* bytes) {
    HostValue value(contract::value::PropDataClassId, static_cast<std::int32_t>(size));
    value.word8_ = bytes;
    return value;
}

} // namespace orvant::mvxhost::fakes
