#pragma once

// What an author typed, shown back inside a message: always quoted, never longer than a line,
// every control character made visible, so that no typed text can change the message's form.

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

std::string Quoted(const std::string& text);

// The text without the blanks around it (spaces, tabs, line ends).
std::string Trimmed(const std::string& text);

// The pieces between the separators, empty ones too: "a,,b" is "a", "" and "b"; "" is one "".
std::vector<std::string> SplitAt(const std::string& text, char separator);

// 1,998: a count in prose, its thousands grouped.
std::string Counted(std::uint64_t count);

} // namespace scenario
