#pragma once

// Numbers as an author reads them: decimals without trailing zeros, and times in seconds. The
// same digits in mvxhost and on the preview page.

#include <string>

namespace units {

// A decimal rounded to `places` places (0 to 9), without trailing zeros: 3.6, 2, 0.02, -7.2;
// never "-0".
std::string Decimal(double value, int places = 4);

// A number as shown with its unit, the unit in the singular for one: "1 degree", "-1 pixel",
// "0.5 degrees", "2 pixels".
std::string Amount(const std::string& shown, const char* one, const char* many);

// "2 seconds", "1 second", "1.67 seconds", "300 seconds (5 minutes)": two places, and the
// minutes too from one minute on.
std::string Seconds(double seconds);

} // namespace units
