// A definition's settings read and written through property values, as the sheet does.
#include "web/wasm_exports/definition_values.h"

#include "definition/mvt_base.h"
#include "definition/prop_dword.h"
#include "definition/prop_value.h"

using orvant::MvtBase;
using orvant::PropValue;

namespace web {

std::int32_t PropertyNumber(MvtBase* definition, std::uint32_t propId) {
    PropValue* value = definition->GetPropertyValue(0, propId);
    if (value == nullptr) {
        return 0;
    }
    std::int32_t bits = 0;
    // The cast holds only for this class id; another kind, such as the text GetPropertyText reads,
    // leaves 0, the same answer as no value at all.
    if (value->GetClassId() == orvant::PropDwordClassId) {
        bits = static_cast<orvant::PropDword*>(value)->value;
    }
    // Released whatever its class, and only after the bits are copied out.
    value->Delete();
    return bits;
}

void SetPropertyBits(MvtBase* definition, std::uint32_t propId, std::int32_t bits) {
    auto* value = new orvant::PropDword(bits);
    if (value == nullptr) {
        return;
    }
    definition->SetPropertyValue(0, propId, value);
    // The value made above is this function's to release, once the definition has been handed it.
    value->Delete();
}

} // namespace web
