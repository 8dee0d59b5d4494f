#pragma once
// A bad command line or input file, and the whole numbers an author types.

#include <cstdint>
#include <stdexcept>
#include <string>

// A bad command line or input file: printed as one error line, exit code 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// Whole numbers as an author writes them everywhere (scenario/number_text.h);
// anything else, or out of range, is a UsageError naming `what`.
std::int32_t ParseInteger(const std::string& what, const std::string& text);
std::uint32_t ParseUnsigned(const std::string& what, const std::string& text);
