#pragma once

// The known names an unknown one was most likely meant to be: the same letters in another case,
// or one or two letters off or swapped.

#include <string>
#include <vector>

namespace scenario {

// " (did you mean setRadius?)", " (did you mean getRadius or setRadius?)" (the nearest, up to
// three), or "" when no known name is near.
std::string DidYouMean(const std::string& typed, const std::vector<const char*>& known);

} // namespace scenario
