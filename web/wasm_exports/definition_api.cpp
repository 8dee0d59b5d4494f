// The page's side of a movement definition, as the host's editor uses one: created with the
// default settings, edited through the property operations, stored and reloaded as its record.
#include "definition/circular_mvt.h"
#include "definition/prop_data.h"
#include "web/wasm_exports/definition_values.h"
#include "web/wasm_exports/web_export.h"

#include <cstdint>
#include <cstring>

using orvant::CircularMvt;
using orvant::MvtBase;
using orvant::PropValue;

// A new definition with the default settings, owned by the page; null when memory is exhausted.
WEB_EXPORT(CreateDefinition) MvtBase* CreateDefinition() {
    return new CircularMvt();
}

WEB_EXPORT(DeleteDefinition) void DeleteDefinition(MvtBase* definition) {
    definition->Delete();
}

// The record's size; with a buffer, also its bytes.
WEB_EXPORT(SaveRecord) std::uint32_t SaveRecord(const MvtBase* definition, void* buffer) {
    std::uint32_t size = 0;
    definition->Save(buffer, &size, 0);
    return size;
}

// 1 when the definition took the record, 0 when it refused it and kept its settings.
WEB_EXPORT(LoadRecord)
std::int32_t LoadRecord(MvtBase* definition, const void* buffer, std::uint32_t size) {
    return definition->Load(buffer, size, 0);
}

// A numeric or list property's 32 bits, read through a property value as the sheet reads it.
WEB_EXPORT(GetPropertyNumber)
std::int32_t GetPropertyNumber(MvtBase* definition, std::uint32_t propId) {
    return web::PropertyNumber(definition, propId);
}

// Hands the sheet's edit to the definition in a property value of the page's own.
WEB_EXPORT(SetPropertyNumber)
void SetPropertyNumber(MvtBase* definition, std::uint32_t propId, std::int32_t bits) {
    web::SetPropertyBits(definition, propId, bits);
}

// The stored flags word whole, of which the sheet's Move at Start shows bit 0 alone. Every
// definition the page holds was made by CreateDefinition.
WEB_EXPORT(DefinitionFlags) std::uint32_t DefinitionFlags(const MvtBase* definition) {
    return static_cast<const CircularMvt*>(definition)->flags;
}

WEB_EXPORT(GetPropertyCheck)
std::int32_t GetPropertyCheck(MvtBase* definition, std::uint32_t propId) {
    return definition->GetPropertyCheck(0, propId);
}

WEB_EXPORT(SetPropertyCheck)
void SetPropertyCheck(MvtBase* definition, std::uint32_t propId, std::int32_t state) {
    definition->SetPropertyCheck(0, propId, state);
}

// A read-only text property, copied with its terminator into at most `capacity` bytes; answers
// the text's size with its terminator, 0 when it has none.
WEB_EXPORT(GetPropertyText)
std::uint32_t GetPropertyText(MvtBase* definition, std::uint32_t propId, char* buffer,
                              std::uint32_t capacity) {
    PropValue* value = definition->GetPropertyValue(0, propId);
    if (value == nullptr) {
        return 0;
    }
    std::uint32_t size = 0;
    if (value->GetClassId() == orvant::PropDataClassId) {
        const auto* text = static_cast<orvant::PropData*>(value);
        size = text->size;
        if (size != 0 && size <= capacity) {
            std::memcpy(buffer, text->data, size);
        }
    }
    value->Delete();
    return size;
}
