/*
 * Turns the text of a command-line number into a 32-bit signed or unsigned value, or throws a
 * UsageError that names what the number was for and quotes the text. Both entry points share one
 * parser that works in 64 bits and differ in the range they pass, so their final narrowing cast
 * loses nothing. Decimal and 0x forms are accepted, each with an optional sign.
 */
#include "usage_error.h"

#include <cerrno>
#include <cstdlib>

namespace {

long long parseWhole(const std::string& what, const std::string& text, long long minimum,
                     long long maximum) {
    const std::string bad = "malformed number for " + what + ": \"" + text + "\"";
    std::size_t start = 0;
    bool negative = false;
    if (start < text.size() && (text[start] == '-' || text[start] == '+')) {
        negative = text[start] == '-';
        ++start;
    }
    int base = 10;
    // Needs a character after the prefix, so a bare "0x" is read as decimal and refused at the x.
    if (text.size() > start + 2 && text[start] == '0' &&
        (text[start + 1] == 'x' || text[start + 1] == 'X')) {
        base = 16;
        start += 2;
    }
    if (start >= text.size()) {
        throw UsageError(bad);
    }
    // strtoull would skip spaces, accept a second sign and stop quietly at a stray character, so
    // each character is checked first.
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = (c >= '0' && c <= '9') ||
                           (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!digit) {
            throw UsageError(bad);
        }
    }
    errno = 0;
    const unsigned long long magnitude = std::strtoull(text.c_str() + start, nullptr, base);
    // The cap keeps the negation below within range.
    if (errno == ERANGE || magnitude > 0xFFFFFFFFull) {
        throw UsageError(bad + " (out of range)");
    }
    const long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (value < minimum || value > maximum) {
        throw UsageError(bad + " (out of range)");
    }
    return value;
}

} // namespace

std::int32_t parseInteger(const std::string& what, const std::string& text) {
    return static_cast<std::int32_t>(parseWhole(what, text, INT32_MIN, INT32_MAX));
}

std::uint32_t parseUnsigned(const std::string& what, const std::string& text) {
    return static_cast<std::uint32_t>(parseWhole(what, text, 0, UINT32_MAX));
}
