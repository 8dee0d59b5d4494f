#pragma once

// A property value: one setting carried between the host's property sheet and a definition.
// The host calls these operations by position and reads the concrete classes' fields directly.
// Never reorder: the positions are the contract.

#include "services/memory.h"

#include <cstdint>

namespace orvant {

class PropValue {
public:
    ORVANT_HEAP_OBJECT

    PropValue() = default;
    PropValue(const PropValue&) = delete;
    PropValue& operator=(const PropValue&) = delete;

    // 1: destroys the object; the base owns nothing.
    virtual ~PropValue();
    // 2: destroys the object and frees its storage; the caller's pointer is dead afterwards.
    virtual void Delete() = 0;
    // 3: a new value of the same class owned by the caller, or null when memory is exhausted.
    virtual PropValue* CreateCopy() const = 0;
    // 4: 1 when the other value is of the same class and holds the same content, else 0
    // (also for null).
    virtual std::int32_t IsEqual(const PropValue* other) const = 0;
    // 5: the class identifier, whatever the value holds.
    virtual std::uint32_t GetClassId() const = 0;
};

} // namespace orvant
