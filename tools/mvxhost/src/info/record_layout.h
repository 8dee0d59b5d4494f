#pragma once
// The stored record as info lists it, as Save writes it, field by field: offset, width, value and
// bytes, so that an author who reads or writes records with another tool sees the layout.

#include <string>

namespace orvant::mvxhost::info {

// The lines of `info`'s "Stored record" section for a record Save wrote.
std::string RecordLayout(const std::string& bytes);

} // namespace orvant::mvxhost::info
