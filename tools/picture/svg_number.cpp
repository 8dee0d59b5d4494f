// One decimal without printf's pattern or locale, and printf itself where rounding is close.
#include "picture/svg_number.h"

#include <cmath>
#include <cstdio>

namespace picture {

void AppendOneDecimal(std::string& text, double value) {
    const double magnitude = std::fabs(value);
    const double tenths = magnitude * 10;
    const double below = std::floor(tenths);
    // Past 2^31 tenths, or within a hair of half a tenth, printf says it.
    if (!(magnitude < 2e8) || std::fabs(tenths - below - 0.5) < 1e-6) {
        char digits[64];
        const int length = std::snprintf(digits, sizeof digits, "%.1f", value);
        text.append(digits, length > 0 ? static_cast<std::size_t>(length) : 0);
        return;
    }
    auto whole = static_cast<unsigned long>(tenths - below > 0.5 ? below + 1 : below);
    if (std::signbit(value)) {
        text += '-';
    }
    char digits[16];
    int count = 0;
    digits[count++] = static_cast<char>('0' + whole % 10);
    digits[count++] = '.';
    whole /= 10;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0) {
        text += digits[--count];
    }
}

} // namespace picture
