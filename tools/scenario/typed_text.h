#pragma once

// What an author typed, shown back inside a message: always quoted, never longer than a line,
// every control character made visible, so that no typed text can change the message's form.

#include <cstdint>
#include <string>

namespace scenario {

std::string Quoted(const std::string& text);

// The text without the blanks around it (spaces, tabs, line ends).
std::string Trimmed(const std::string& text);

// 1,998: a count in prose, its thousands grouped.
std::string Counted(std::uint64_t count);

} // namespace scenario
