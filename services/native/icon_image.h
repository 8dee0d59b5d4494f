// The icon resource's image (header, palette, pixels and mask), taken from the module's .ico
// file when the native build is made.
#ifndef ORVANT_SERVICES_NATIVE_ICON_IMAGE_H
#define ORVANT_SERVICES_NATIVE_ICON_IMAGE_H

#include <cstdint>

extern const std::uint8_t iconImage[];
extern const std::uint32_t iconImageSize;

#endif
