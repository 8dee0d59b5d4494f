// The operation table of the host's property values, counting each call.
#include "fakes/host_values.h"

#include <cstddef>

#include <cstddef>

#include "contract/prop_value.h"
#include "platform/calling_convention.h"

namespace fakes {

struct HostValueOperations {
    static void* MVX_THISCALL destroy(void* self, std::uint32_t) {
        ++static_cast<HostValue*>(self)->destroyed_;
        return self;
    }
    static void MVX_THISCALL deleteValue(void* self) { ++static_cast<HostValue*>(self)->deleted_; }
    static void* MVX_THISCALL createCopy(void* self) {
        ++static_cast<HostValue*>(self)->copied_;
        return nullptr;
    }
    static std::int32_t MVX_THISCALL isEqual(void* self, const void* other) {
        auto* value = static_cast<HostValue*>(self);
        ++value->compared_;
        return other != nullptr && static_cast<const HostValue*>(other)->word4_ == value->word4_;
    }
    static std::uint32_t MVX_THISCALL classId(void* self) {
        auto* value = static_cast<HostValue*>(self);
        ++value->identified_;
        return value->classId_;
    }
};

namespace {

const void* const valueTable[] = {
    reinterpret_cast<const void*>(&HostValueOperations::destroy),
    reinterpret_cast<const void*>(&HostValueOperations::deleteValue),
    reinterpret_cast<const void*>(&HostValueOperations::createCopy),
    reinterpret_cast<const void*>(&HostValueOperations::isEqual),
    reinterpret_cast<const void*>(&HostValueOperations::classId),
};

} // namespace

HostValue::HostValue(std::uint32_t classId, std::int32_t word4)
    : table_(valueTable), word4_(word4), classId_(classId) {
    static_assert(offsetof(HostValue, word4_) == contract::value::PropDwordValueOffset);
    static_assert(offsetof(HostValue, word4_) == contract::value::PropDataSizeOffset);
    static_assert(offsetof(HostValue, word8_) == contract::value::PropDataDataOffset);
}

HostValue HostValue::dword(std::int32_t value) {
    return HostValue(contract::value::PropDwordClassId, value);
}

HostValue HostValue::data(std::uint32_t size, const void* bytes) {
    HostValue value(contract::value::PropDataClassId, static_cast<std::int32_t>(size));
    value.word8_ = bytes;
    return value;
}

} // namespace fakes
