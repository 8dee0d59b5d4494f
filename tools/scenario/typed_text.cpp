// Typed text quoted for a message, trimmed of blanks and split, and counts with their thousands
// grouped.
#include "scenario/typed_text.h"

namespace scenario {
namespace {

// Prepares typed text for parsing and for messages. Trimmed and SplitAt cut it up, Quoted makes it
// visible on one line with control characters escaped, and Counted groups the digits of a number.
// The functions share no state and return new strings. They work on bytes; only the cut in Quoted
// looks at UTF-8 character boundaries.
constexpr std::size_t QuotedBytes = 64; // of the typed text, before "..."

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A cut that splits no UTF-8 sequence: back to the start of the character at `end`.
std::size_t CharacterStart(const std::string& text, std::size_t end) {
    // Continuation bytes have the form 10xxxxxx. If a three-byte character starts at 60, the cut
    // at 61 moves back to 60 and leaves the whole character out.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return end;
}

} // namespace

std::string Quoted(const std::string& text) {
    const bool cut = text.size() > QuotedBytes;
    // Three bytes are kept free for the "...", so a text of 65 bytes shows at most 61 of its own.
    // Escapes are added afterwards and can make the result longer.
    const std::size_t shown = cut ? CharacterStart(text, QuotedBytes - 3) : text.size();
    static const char* const Hex = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            quoted += "\\n";
        } else if (byte == '\t') {
            quoted += "\\t";
        } else if (byte == '\r') {
            quoted += "\\r";
        } else if (byte < 0x20U || byte == 0x7FU) {
            quoted += "\\x";
            quoted += Hex[byte >> 4U];
            quoted += Hex[byte & 0xFU];
        } else {
            quoted += text[i];
        }
    }
    if (cut) {
        quoted += "...";
    }
    quoted += "\"";
    return quoted;
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // For the last piece end is npos, and substr clips the oversized length to the rest. After
        // a trailing separator start equals the size, which substr allows and answers with "".
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::string Counted(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 1998 that is
        // at i = 1, giving "1,998".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

} // namespace scenario
