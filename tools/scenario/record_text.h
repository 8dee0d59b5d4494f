#pragma once

// A stored record written as text, two hexadecimal digits a byte (a link's record=, mvxhost's
// --record-hex), and what an author is told when the definition refuses one.

#include "scenario/parsed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

// Any number of bytes: the definition's Load decides whether they are a record.
Parsed<std::vector<std::uint8_t>> ParseRecordHex(const std::string& typed);

// Lower-case digits, as ParseRecordHex reads them.
std::string FormatRecordHex(const std::vector<std::uint8_t>& bytes);

// "it holds 40 bytes, version byte 0; a stored record is 41 bytes with version byte 0".
std::string RecordRefusal(const std::vector<std::uint8_t>& bytes);

} // namespace scenario
