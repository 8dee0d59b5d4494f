#pragma once
// printf into a string, for every text the render files write.

#include <string>

namespace render {

// printf into a string: output is built whole before any of it is written.
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

} // namespace render
