#pragma once
// A property value made by the module, read through its table.

#include <cstdint>
#include <cstring>
#include <string>

#include "contract/prop_value.h"
#include "host/call_probe.h"

namespace host {

// A property value made by the module, reached through its table; its fields
// are read in place, as the host does (non-owning).
class PropValue {
public:
    explicit PropValue(void* object = nullptr) : object_(object) {}
    void* object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void destroy(std::uint32_t flags) const { call(contract::value::Destructor, {flags}); }
    void deleteObject() const { call(contract::value::Delete, {}); }
    PropValue createCopy() const {
        return PropValue(pointer<void>(call(contract::value::CreateCopy, {})));
    }
    std::int32_t isEqual(const void* other) const {
        return static_cast<std::int32_t>(call(contract::value::IsEqual, {word(other)}));
    }
    std::uint32_t classId() const { return call(contract::value::GetClassId, {}); }

    std::int32_t dwordValue() const {
        return field<std::int32_t>(contract::value::PropDwordValueOffset);
    }
    std::uint32_t dataSize() const {
        return field<std::uint32_t>(contract::value::PropDataSizeOffset);
    }
    const std::uint8_t* dataBytes() const {
        return field<const std::uint8_t*>(contract::value::PropDataDataOffset);
    }
    // The text a PropData holds, without its terminator.
    std::string dataText() const {
        const std::uint8_t* bytes = dataBytes();
        const std::uint32_t size = dataSize();
        if (bytes == nullptr || size == 0) {
            return std::string();
        }
        std::string text(reinterpret_cast<const char*>(bytes), size);
        if (!text.empty() && text.back() == '\0') {
            text.pop_back();
        }
        return text;
    }

    std::uint32_t call(const contract::Operation& operation,
                       std::initializer_list<std::uint32_t> words) const {
        return callOperation(object_, operation, words);
    }

private:
    template <typename T>
    T field(std::uint32_t offset) const {
        T value;
        std::memcpy(&value, static_cast<const std::uint8_t*>(object_) + offset, sizeof value);
        return value;
    }

    void* object_;
};

} // namespace host
