// JsonText: the page's JSON built in one string, every character beyond ASCII escaped.
#include "web/wasm_exports/json_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace web {
namespace {

constexpr std::uint32_t Replacement = 0xFFFD;

// The character starting at `at` and how many bytes it takes; an ill-formed sequence (a stray
// continuation byte, a cut or over-long sequence, a surrogate, beyond U+10FFFF) is one byte of
// U+FFFD.
std::uint32_t NextCharacter(const std::string& text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = 1;
    std::size_t count = 0;
    std::uint32_t character = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80U) {
        return lead;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        count = 1;
        character = lead & 0x1FU;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        count = 2;
        character = lead & 0x0FU;
        smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        count = 3;
        character = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return Replacement;
    }
    if (at + count >= text.size()) {
        return Replacement;
    }
    for (std::size_t i = 1; i <= count; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0U) != 0x80U) {
            return Replacement;
        }
        character = (character << 6U) | (next & 0x3FU);
    }
    if (character < smallest || character > 0x10FFFFU ||
        (character >= 0xD800U && character <= 0xDFFFU)) {
        return Replacement;
    }
    length = count + 1;
    return character;
}

void AppendEscape(std::string& out, std::uint32_t unit) {
    static const char* const Digits = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += Digits[(unit >> static_cast<std::uint32_t>(shift)) & 0xFU];
    }
}

} // namespace

void JsonText::Separate() {
    if (!first_) {
        text_ += ',';
    }
    first_ = false;
}

JsonText& JsonText::BeginObject() {
    Separate();
    text_ += '{';
    first_ = true;
    return *this;
}

JsonText& JsonText::EndObject() {
    text_ += '}';
    first_ = false;
    return *this;
}

JsonText& JsonText::BeginArray() {
    Separate();
    text_ += '[';
    first_ = true;
    return *this;
}

JsonText& JsonText::EndArray() {
    text_ += ']';
    first_ = false;
    return *this;
}

JsonText& JsonText::Key(const char* name) {
    String(name);
    text_ += ':';
    first_ = true; // the value takes no comma
    return *this;
}

JsonText& JsonText::String(const std::string& text) {
    Separate();
    text_ += '"';
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const std::uint32_t character = NextCharacter(text, at, length);
        at += length;
        if (character == '"') {
            text_ += "\\\"";
        } else if (character == '\\') {
            text_ += "\\\\";
        } else if (character >= 0x20U && character < 0x7FU) {
            text_ += static_cast<char>(character);
        } else if (character < 0x10000U) {
            AppendEscape(text_, character);
        } else {
            // Beyond the first plane: a surrogate pair, as JSON writes it.
            const std::uint32_t offset = character - 0x10000U;
            AppendEscape(text_, 0xD800U + (offset >> 10U));
            AppendEscape(text_, 0xDC00U + (offset & 0x3FFU));
        }
    }
    text_ += '"';
    return *this;
}

JsonText& JsonText::Number(std::int64_t value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

JsonText& JsonText::Real(double value) {
    Separate();
    // Seventeen digits read back as the same double; no other call of the C library writes one.
    char digits[32];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    std::snprintf(digits, sizeof digits, "%.17g", value);
    text_ += digits;
    return *this;
}

JsonText& JsonText::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

JsonText& JsonText::Null() {
    Separate();
    text_ += "null";
    return *this;
}

char* JsonText::Release() const {
    auto* copy = static_cast<char*>(std::malloc(text_.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text_.c_str(), text_.size() + 1);
    }
    return copy;
}

} // namespace web
