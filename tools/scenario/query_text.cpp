// A link's query text percent-decoded and percent-encoded.
#include "scenario/query_text.h"

#include "scenario/number_text.h"

namespace scenario {
namespace {

// The `#` of an event such as `stop@50#3` is not in this list and must not be: written plainly in
// a link it would end the query, so it goes out as %23.
bool Unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == ',' || c == ':' || c == '@';
}

} // namespace

std::string PercentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // A real plus sign has to arrive as %2B, which is how PercentEncoded writes it.
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
                   HexDigitValue(text[i + 2]) >= 0) {
            decoded +=
                static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            // Both digits are skipped, so decoded text is never decoded again: `%2541` gives
            // `%41`, not `A`.
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::string PercentEncoded(const std::string& text) {
    static const char* const Digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (Unreserved(c)) {
            encoded += c;
        } else {
            // Where char is signed, a byte above 0x7F would be negative and index outside Digits.
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += Digits[byte >> 4U];
            encoded += Digits[byte & 0xFU];
        }
    }
    return encoded;
}

} // namespace scenario
