#pragma once
// A property value made by the module, read through its table.

#include "contract/prop_value.h"
#include "module_calls/call_probe.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace orvant::mvxhost::module_calls {

// A property value made by the module, reached through its table; its fields
// are read in place, as the host does (non-owning).
class PropValue {
public:
    explicit PropValue(void* object = nullptr) : object_(object) {}
    void* Object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void Destroy(std::uint32_t flags) const { Call(contract::value::Destructor, {flags}); }
    void DeleteObject() const { Call(contract::value::Delete, {}); }
    PropValue CreateCopy() const {
        return PropValue(Pointer<void>(Call(contract::value::CreateCopy, {})));
    }
    std::int32_t IsEqual(const void* other) const {
        return static_cast<std::int32_t>(Call(contract::value::IsEqual, {Word(other)}));
    }
    std::uint32_t ClassId() const { return Call(contract::value::GetClassId, {}); }

    std::int32_t DwordValue() const {
        return Field<std::int32_t>(contract::value::PropDwordValueOffset);
    }
    std::uint32_t DataSize() const {
        return Field<std::uint32_t>(contract::value::PropDataSizeOffset);
    }
    const std::uint8_t* DataBytes() const {
        return Field<const std::uint8_t*>(contract::value::PropDataDataOffset);
    }
    // The text a PropData holds, without its terminator.
    std::string DataText() const {
        const std::uint8_t* bytes = DataBytes();
        const std::uint32_t size = DataSize();
        if (bytes == nullptr || size == 0) {
            return std::string();
        }
        std::string text(reinterpret_cast<const char*>(bytes), size);
        if (!text.empty() && text.back() == '\0') {
            text.pop_back();
        }
        return text;
    }

    std::uint32_t Call(const contract::Operation& operation,
                       std::initializer_list<std::uint32_t> words) const {
        return CallOperation(object_, operation, words);
    }

private:
    template <typename T>
    T Field(std::uint32_t offset) const {
        T value;
        std::memcpy(&value, static_cast<const std::uint8_t*>(object_) + offset, sizeof value);
        return value;
    }

    void* object_;
};

} // namespace orvant::mvxhost::module_calls
