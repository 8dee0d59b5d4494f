#pragma once
// A movement module loaded into this process, as each platform loads it: on Windows by the system's
// loader, on Linux by mvxhost's own (its sections, base relocations, the ten imports it may have,
// its entry point). Everything above this header sees only these functions.

#include <cstdint>
#include <string>

namespace orvant::mvxhost::platform {

// The module's instance handle: its base address, which its entry point received too.
using ModuleHandle = void*;
// A shared icon handle, as the module's GetMvtIcon returns it.
using IconHandle = const void*;

enum class LoadFailure { None, NoFile, NotLibrary, MissingImport };

struct LoadOutcome {
    ModuleHandle handle = nullptr;
    LoadFailure failure = LoadFailure::None;
    // One clause on failure: "no such file", "not a loadable 32-bit Windows library (...)",
    // "the module imports NAME from DLL, which this host does not provide".
    std::string reason;
};

LoadOutcome LoadModule(const std::string& path);
// Calls the entry point's detach and releases the image; the handle is invalid afterwards.
void UnloadModule(ModuleHandle module);
// Whether the platform still holds the module at `path` (after UnloadModule: false).
bool IsModuleLoaded(const std::string& path);

// An export by name or by ordinal; null when there is none.
const void* FindExport(ModuleHandle module, const char* name);
const void* FindExportByOrdinal(ModuleHandle module, std::uint16_t ordinal);

// A resource's bytes in the module's image; `data` null when there is none.
struct ResourceBytes {
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
};
constexpr std::uint16_t AnyLanguage = 0xFFFF;
constexpr std::uint16_t ResourceIcon = 3;
constexpr std::uint16_t ResourceString = 6;
constexpr std::uint16_t ResourceGroupIcon = 14;
constexpr std::uint16_t ResourceVersion = 16;
// A resource by numeric type and name; AnyLanguage takes the one the platform would choose.
ResourceBytes FindModuleResource(ModuleHandle module, std::uint16_t type, std::uint16_t name,
                                 std::uint16_t language = AnyLanguage);

// A text of the module's string table, as the module's own LoadStringA import reads it:
// at most size - 1 characters and a terminating zero; returns the characters copied.
int LoadText(ModuleHandle module, std::uint32_t id, char* buffer, int size);

// What an icon handle shows: the icon's size (a mask without a colour image holds two images
// and is twice as high: its half counts), its bits per pixel, and whether it has colour.
struct IconFacts {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool colour = false;
};
bool DescribeIcon(IconHandle icon, IconFacts& facts);

} // namespace orvant::mvxhost::platform
