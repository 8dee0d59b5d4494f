#pragma once

// The module's string table as the page reads it: the same texts the resource script compiles
// into the real module, by the same identifiers.

#include <cstdint>

namespace web {

// The zero-terminated text of a string-table identifier, or null for one the module lacks.
const char* FindText(std::uint32_t id);

} // namespace web
