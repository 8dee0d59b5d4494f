// Writing a word in hexadecimal.
#include "text/hex_text.h"

#include <cstdio>

std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}
