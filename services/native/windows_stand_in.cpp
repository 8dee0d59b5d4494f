// The native stand-in's handle, string table and icon, and its two loaders.
#include "services/native/windows_stand_in.h"

#include "resources/product.h"
#include "services/native/icon_image.h"

#include <cstring>

struct NativeModule {
    int unused;
};

namespace {

constexpr NativeModule thisModule{0};

struct StringResource {
    UINT id;
    const char* text;
};

// The native module needs the movement's name alone; the host loads the other texts.
constexpr StringResource stringTable[] = {
    {RESOURCE_STRING_MOVEMENT_NAME, PRODUCT_MOVEMENT_NAME},
};

// Offsets inside an 8-bit, 32 x 32 icon image: header, palette, pixels, mask.
constexpr std::uint32_t iconHeaderBytes = 40;
constexpr std::uint32_t iconPaletteBytes = 256 * 4;
constexpr std::uint32_t iconPixelBytes = 32 * 32;

// iconImageSize is a constant, initialised before any dynamic initialisation that reads it.
// NOLINTNEXTLINE(cppcoreguidelines-interfaces-global-init)
const NativeIcon movementIcon{
    32,
    32,
    8,
    iconImage + iconHeaderBytes,
    iconImage + iconHeaderBytes + iconPaletteBytes,
    iconImage + iconHeaderBytes + iconPaletteBytes + iconPixelBytes,
    iconImageSize,
};

} // namespace

HINSTANCE NativeModuleHandle() {
    return &thisModule;
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (buffer == nullptr || size < 1) {
        return 0;
    }
    const char* text = "";
    if (instance == &thisModule) {
        for (const StringResource& entry : stringTable) {
            if (entry.id == id) {
                text = entry.text;
            }
        }
    }
    std::size_t count = std::strlen(text);
    if (count > static_cast<std::size_t>(size - 1)) {
        count = static_cast<std::size_t>(size - 1);
    }
    std::memcpy(buffer, text, count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    if (instance == &thisModule && name == MAKEINTRESOURCEA(RESOURCE_ICON_MOVEMENT)) {
        return &movementIcon;
    }
    return nullptr;
}
