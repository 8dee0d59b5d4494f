// PropData: a property value of bytes or text, held in the module's memory.
#include "definition/prop_data.h"

#include <cstring>

namespace orvant {

PropData::PropData(const char* text) {
    if (text == nullptr) {
        return;
    }
    // strlen leaves out the terminator, so "abc" needs 4 bytes and even an empty text gets a
    // buffer of 1.
    const auto withTerminator = static_cast<std::uint32_t>(std::strlen(text) + 1);
    data = static_cast<std::uint8_t*>(AllocateMemory(withTerminator));
    if (data == nullptr) {
        return;
    }
    std::memcpy(data, text, withTerminator);
    // Set only once the buffer exists, so a failed allocation leaves size 0 beside null data.
    size = withTerminator;
}

PropData::PropData(std::uint32_t byteCount, const void* bytes) {
    if (byteCount == 0) {
        return;
    }
    data = static_cast<std::uint8_t*>(AllocateMemory(byteCount));
    if (data == nullptr) {
        return;
    }
    size = byteCount;
    // The host gets no heap leftovers: without bytes to copy, the buffer holds zeros.
    if (bytes != nullptr) {
        std::memcpy(data, bytes, byteCount);
    } else {
        std::memset(data, 0, byteCount);
    }
}

PropData::~PropData() {
    ReleaseBuffer();
}

void PropData::Delete() {
    // ReleaseBuffer clears the pointer, so the destructor's own call, run by the delete below, no
    // longer sees the released buffer.
    ReleaseBuffer();
    delete this;
}

PropValue* PropData::CreateCopy() const {
    // Copies by count, so zero bytes inside the buffer survive; an empty value passes size 0 and
    // gives an empty copy.
    return new PropData(size, data);
}

std::int32_t PropData::IsEqual(const PropValue* other) const {
    if (other == nullptr || other->GetClassId() != PropDataClassId) {
        return 0;
    }
    const auto& that = *static_cast<const PropData*>(other);
    if (size != that.size) {
        return 0;
    }
    // Two empty values are equal; answering here keeps their null pointers out of the test below
    // and out of memcmp.
    if (size == 0) {
        return 1;
    }
    if (data == nullptr || that.data == nullptr) {
        return 0;
    }
    return std::memcmp(data, that.data, size) == 0 ? 1 : 0;
}

std::uint32_t PropData::GetClassId() const {
    return PropDataClassId;
}

void PropData::ReleaseBuffer() {
    ReleaseMemory(data);
    data = nullptr;
    size = 0;
}

} // namespace orvant
