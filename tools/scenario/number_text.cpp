// Whole and decimal numbers read from what an author typed, with the words of each refusal.
#include "scenario/number_text.h"

#include "scenario/typed_text.h"

#include <cstdlib>

namespace scenario {
namespace {

constexpr std::uint64_t Largest = 0xFFFFFFFFU; // no magnitude beyond 32 bits is a whole number here

int DigitValue(char c, int base) {
    const int value = HexDigitValue(c);
    // HexDigitValue's -1 is below either base and passes straight through, while a letter in a
    // decimal number, such as `a` with value 10, fails the comparison and becomes -1 here.
    return value < base ? value : -1;
}

std::string Range(std::int64_t minimum, std::int64_t maximum) {
    return std::to_string(minimum) + " to " + std::to_string(maximum);
}

} // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Parsed<std::int64_t> ParseWhole(const std::string& typed, std::int64_t minimum,
                                std::int64_t maximum) {
    const std::string text = Trimmed(typed);
    const std::string notANumber =
        Quoted(typed) + " is not a whole number (digits with an optional sign, or 0x and "
                        "hexadecimal digits)";
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    // At least one character must follow the prefix. A bare `0x` therefore stays decimal and is
    // refused at its `x`, while `-0x10` is read as -16.
    if (text.size() > at + 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    // This catches an empty or blank text and a sign standing alone, which the loop below would
    // otherwise let through as 0.
    if (at >= text.size()) {
        return Refused<std::int64_t>(notANumber);
    }
    std::uint64_t magnitude = 0;
    bool tooLarge = false;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0) {
            return Refused<std::int64_t>(notANumber);
        }
        // Once too large, the sum stops growing but the scan goes on, so `99999999999x` is refused
        // as no number rather than as out of range. The sum cannot overflow: it is at most
        // 0xFFFFFFFF before a step, and 16 times that plus 15 fits easily in 64 bits.
        if (!tooLarge) {
            magnitude =
                magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
            tooLarge = magnitude > Largest;
        }
    }
    const auto value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    // tooLarge is tested by itself because the magnitude is then only that of the first digits,
    // and must not be compared with the bounds alone.
    if (tooLarge || value < minimum || value > maximum) {
        return Refused<std::int64_t>(Quoted(typed) + " is outside " + Range(minimum, maximum));
    }
    return Taken(value);
}

Parsed<double> ParseDecimal(const std::string& typed) {
    const std::string text = Trimmed(typed);
    std::size_t at = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // The scan is stricter than strtod, which would also take `1e5`, `0x10` or `inf`. Here `1e5`
    // stops at the e, `1.2.3` at its second point, and `.` has no digit, so all are refused.
    if (!digits || at != text.size()) {
        return Refused<double>(Quoted(typed) + " is not a decimal number (digits with an optional "
                                               "sign and point, such as 2 or -2.5)");
    }
    // What is left is what strtod reads the same in every locale a build has: the C one.
    return Taken(std::strtod(text.c_str(), nullptr));
}

Parsed<std::int32_t> ParseInt32(const std::string& text) {
    // The bounds make the narrowing cast exact, and the refusal's words are carried over into the
    // other result type.
    const Parsed<std::int64_t> whole = ParseWhole(text, INT32_MIN, INT32_MAX);
    return whole.Ok() ? Taken(static_cast<std::int32_t>(whole.value))
                      : Refused<std::int32_t>(whole.problem);
}

Parsed<std::uint32_t> ParseUint32(const std::string& text) {
    const Parsed<std::int64_t> whole = ParseWhole(text, 0, UINT32_MAX);
    return whole.Ok() ? Taken(static_cast<std::uint32_t>(whole.value))
                      : Refused<std::uint32_t>(whole.problem);
}

} // namespace scenario
