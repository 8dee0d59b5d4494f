#pragma once
// printf into a string, for the texts every command writes.

#include <string>

// printf into a string: a message or a part of a picture built whole before it is written.
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
