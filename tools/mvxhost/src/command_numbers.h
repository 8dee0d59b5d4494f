#pragma once
// The whole numbers an author types on a command line.

#include <cstdint>
#include <string>

// Whole numbers as an author writes them everywhere (scenario/number_text.h); anything else, or
// out of range, is a Failure naming `what`.
std::int32_t ParseInteger(const std::string& what, const std::string& text);
std::uint32_t ParseUnsigned(const std::string& what, const std::string& text);
