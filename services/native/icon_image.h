#pragma once

// The icon resource's image (header, palette, pixels and mask), taken from the module's .ico
// file when the native build is made.

#include <cstdint>

extern const std::uint8_t iconImage[];
extern const std::uint32_t iconImageSize;
