// The module's string table for the page: its texts by identifier.
#include "web/wasm_exports/string_table.h"

#include "resources/product.h"
#include "resources/sheet_texts.h"
#include "resources/text_ids.h"

namespace web {

namespace {

struct StringResource {
    std::uint32_t id;
    const char* text;
};

// The entries of the resource script's string table.
#define STRING_TABLE_ENTRY(id, text) {id, text},
constexpr StringResource stringTable[] = {STRING_TABLE_ROWS(STRING_TABLE_ENTRY)};
#undef STRING_TABLE_ENTRY

} // namespace

const char* FindText(std::uint32_t id) {
    for (const StringResource& entry : stringTable) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}

} // namespace web
