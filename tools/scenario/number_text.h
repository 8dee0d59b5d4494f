#pragma once

// Whole numbers as authors type them wherever they type them: an optional sign, then decimal
// digits or 0x and hexadecimal digits, blanks around ignored. Nothing else is a number: "1e5",
// "12x", "" and "1 000" are refused, quoted in the words of the refusal.

#include "scenario/parsed.h"

#include <cstdint>
#include <string>

namespace scenario {

Parsed<std::int64_t> ParseWhole(const std::string& typed, std::int64_t minimum,
                                std::int64_t maximum);

// -2147483648 to 2147483647.
Parsed<std::int32_t> ParseInt32(const std::string& text);

// 0 to 4294967295.
Parsed<std::uint32_t> ParseUint32(const std::string& text);

// A decimal as authors type a time: an optional sign, then digits with at most one point among
// or around them ("2", "-2.5", ".5"), blanks around ignored; no exponent, no hexadecimal.
Parsed<double> ParseDecimal(const std::string& typed);

// 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char c);

} // namespace scenario
