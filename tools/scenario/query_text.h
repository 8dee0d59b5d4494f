#pragma once

// The text of a link's query, as browsers write it: %XX for a byte, + for a blank.

#include <string>

namespace scenario {

// %XX decoded, + read as a blank; a % without two hexadecimal digits stays as it is.
std::string PercentDecoded(const std::string& text);

// Every byte but letters, digits and -._~ (and the event list's , : @) as %XX.
std::string PercentEncoded(const std::string& text);

} // namespace scenario
