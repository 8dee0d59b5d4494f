#pragma once
// A word in hexadecimal as every message and listing of the tool writes it: "0x" and capitals.

#include <cstdint>
#include <string>

// At least `digits` digits, with leading zeros; 0: as few as the value needs.
std::string Hex(std::uint32_t value, int digits = 0);
