#pragma once

#include <cstdint>

namespace run {

// An action code as an author reads it ("set radius"); null for a code the
// movement does not know.
const char* actionName(std::int32_t code);

} // namespace run
