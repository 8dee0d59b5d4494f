// Decimals without trailing zeros, amounts with their words, and times in seconds.
#include "units/decimal.h"

#include <cmath>

namespace units {
namespace {

// A magnitude too large for a fraction, digit by digit; "0" for what is no number.
std::string WholeNumber(double value) {
    double magnitude = std::floor(std::fabs(value));
    if (!(magnitude < HUGE_VAL)) {
        return "0";
    }
    std::string digits;
    do {
        digits.insert(digits.begin(),
                      static_cast<char>('0' + static_cast<int>(std::fmod(magnitude, 10))));
        magnitude = std::floor(magnitude / 10);
    } while (magnitude >= 1);
    return (value < 0 ? "-" : "") + digits;
}

} // namespace

std::string Decimal(double value, int places) {
    // Rounded to the nearest, a tie to the even one; no printf here, which the WebAssembly build
    // could not link without the file system.
    constexpr int MostPlaces = 9;
    constexpr double Exact = 9.0e15; // beyond, a double holds no fraction to show
    const int shownPlaces = places < 0 ? 0 : (places > MostPlaces ? MostPlaces : places);
    long long scale = 1;
    for (int i = 0; i < shownPlaces; ++i) {
        scale *= 10;
    }
    const double scaled = std::nearbyint(value * static_cast<double>(scale));
    if (!(std::fabs(scaled) < Exact)) {
        return WholeNumber(value);
    }
    const auto units = static_cast<long long>(std::fabs(scaled));
    std::string shown = (scaled < 0 ? "-" : "") + std::to_string(units / scale);
    if (shownPlaces == 0) {
        return shown;
    }
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<std::size_t>(shownPlaces) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? shown : shown + "." + fraction;
}

std::string Amount(const std::string& shown, const char* one, const char* many) {
    return shown + " " + (shown == "1" || shown == "-1" ? one : many);
}

std::string Seconds(double seconds) {
    constexpr double SecondsPerMinute = 60;
    std::string text = Amount(Decimal(seconds, 2), "second", "seconds");
    if (seconds >= SecondsPerMinute) {
        text += " (" + Amount(Decimal(seconds / SecondsPerMinute, 2), "minute", "minutes") + ")";
    }
    return text;
}

} // namespace units
