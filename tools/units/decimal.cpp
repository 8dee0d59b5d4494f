#include "units/decimal.h"

#include <cstdio>

namespace units {

std::string Decimal(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    std::string shown = text;
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0') {
            shown.pop_back();
        }
        if (shown.back() == '.') {
            shown.pop_back();
        }
    }
    return shown == "-0" ? "0" : shown;
}

std::string Seconds(double seconds) {
    constexpr double SecondsPerMinute = 60;
    const std::string shown = Decimal(seconds, 2);
    std::string text = shown + (shown == "1" ? " second" : " seconds");
    if (seconds >= SecondsPerMinute) {
        const std::string minutes = Decimal(seconds / SecondsPerMinute, 2);
        text += " (" + minutes + (minutes == "1" ? " minute)" : " minutes)");
    }
    return text;
}

} // namespace units
