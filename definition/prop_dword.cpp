// PropDword: a property value of one 32-bit integer.
#include "definition/prop_dword.h"

namespace orvant {

PropDword::~PropDword() = default;

void PropDword::Delete() {
    delete this;
}

PropValue* PropDword::CreateCopy() const {
    return new PropDword(value);
}

std::int32_t PropDword::IsEqual(const PropValue* other) const {
    // The null test must come first, as GetClassId is called through other; the matching
    // identifier is then what justifies the downcast below, which checks nothing itself.
    if (other == nullptr || other->GetClassId() != PropDwordClassId) {
        return 0;
    }
    return static_cast<const PropDword*>(other)->value == value ? 1 : 0;
}

std::uint32_t PropDword::GetClassId() const {
    return PropDwordClassId;
}

} // namespace orvant
