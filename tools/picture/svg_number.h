#pragma once
// A coordinate of the picture as "%.1f" writes it, for the path's many points.

#include <string>

namespace picture {

// Appends `value` with one decimal, the very characters printf's "%.1f" gives: where the
// digit is plain it is worked out here, and left to printf where a tie might round either way.
void AppendOneDecimal(std::string& text, double value);

} // namespace picture
