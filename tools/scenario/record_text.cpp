// A stored record read from and written as hexadecimal text, and the words when one is refused.
#include "scenario/record_text.h"

#include "scenario/limits.h"
#include "scenario/number_text.h"
#include "scenario/typed_text.h"

namespace scenario {
namespace {

// Far beyond a stored record, as a record file is.
constexpr std::size_t MostBytes = 1U << 20U;

} // namespace

Parsed<std::vector<std::uint8_t>> ParseRecordHex(const std::string& typed) {
    const std::string text = Trimmed(typed);
    const std::string form = "a stored record is written as " + std::to_string(2 * RecordSize) +
                             " hexadecimal digits, two a byte";
    // The size is checked before any decoding, and the refusal gives only the count, so an
    // enormous text is not quoted back.
    if (text.size() > 2 * MostBytes) {
        return Refused<std::vector<std::uint8_t>>("the record's " + Counted(text.size()) +
                                                  " digits are far too many: " + form);
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]);
        // An odd last digit has no partner and gets -1, so `0a1` is refused at its third digit
        // instead of losing it.
        const int low = i + 1 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        if (high < 0 || low < 0) {
            return Refused<std::vector<std::uint8_t>>(Quoted(typed) + " is no record: " + form);
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    // Only the digits are judged here: an empty text gives no bytes and is taken, and a length
    // other than RecordSize passes too, so the caller has to check it.
    return Taken(bytes);
}

std::string FormatRecordHex(const std::vector<std::uint8_t>& bytes) {
    static const char* const Digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // Each byte gives two digits, a leading zero included (10 is `0a`), which ParseRecordHex
        // needs to read the same bytes back.
        text += Digits[byte >> 4U];
        text += Digits[byte & 0xFU];
    }
    return text;
}

// This only words a refusal already decided and checks nothing itself. The version byte is named
// only when there is a first byte to read.
std::string RecordRefusal(const std::vector<std::uint8_t>& bytes) {
    std::string held = "it holds " + std::to_string(bytes.size()) + " bytes";
    if (!bytes.empty()) {
        held += ", version byte " + std::to_string(bytes[0]);
    }
    return held + "; a stored record is " + std::to_string(RecordSize) +
           " bytes with version byte 0";
}

} // namespace scenario
