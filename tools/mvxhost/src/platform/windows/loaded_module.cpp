// The module as the system's loader holds it: LoadLibrary, GetProcAddress, its resources.
#include "platform/loaded_module.h"

#include "platform/files.h"

#include <windows.h>

namespace orvant::mvxhost::platform {

LoadOutcome LoadModule(const std::string& path) {
    LoadOutcome outcome;
    const std::string windowsPath = NativePath(path);
    const DWORD attributes = GetFileAttributesA(windowsPath.c_str());
    // Tested before loading, so that a missing path or a directory is told apart from a file that
    // is no library.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        outcome.failure = LoadFailure::NoFile;
        outcome.reason = "no such file";
        return outcome;
    }
    // Keeps the system from showing an error box and waiting for someone to close it. The mode
    // belongs to the whole process, so it is put back right after the load.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE handle = LoadLibraryA(windowsPath.c_str());
    SetErrorMode(previousMode);
    if (handle == nullptr) {
        // Any failed load ends up here, one caused by a missing import included.
        outcome.failure = LoadFailure::NotLibrary;
        outcome.reason =
            "not a loadable 32-bit Windows library (error " + std::to_string(GetLastError()) + ")";
        return outcome;
    }
    outcome.handle = handle;
    return outcome;
}

void UnloadModule(ModuleHandle module) {
    if (module != nullptr) {
        // Drops one reference; the system detaches and unmaps the module when the last one goes.
        FreeLibrary(static_cast<HMODULE>(module));
    }
}

bool IsModuleLoaded(const std::string& path) {
    // Takes no reference, so asking does not keep the module loaded.
    return GetModuleHandleA(NativePath(path).c_str()) != nullptr;
}

const void* FindExport(ModuleHandle module, const char* name) {
    return reinterpret_cast<const void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

const void* FindExportByOrdinal(ModuleHandle module, std::uint16_t ordinal) {
    // The ordinal travels in the low word of the name pointer; a zero high word tells
    // GetProcAddress that it is no string.
    return reinterpret_cast<const void*>(
        GetProcAddress(static_cast<HMODULE>(module), MAKEINTRESOURCEA(ordinal)));
}

ResourceBytes FindModuleResource(ModuleHandle module, std::uint16_t type, std::uint16_t name,
                                 std::uint16_t language) {
    auto* const image = static_cast<HMODULE>(module);
    // The two calls take their arguments in opposite order: name then type here, type then name in
    // the Ex form.
    HRSRC found =
        language == AnyLanguage
            ? FindResourceA(image, MAKEINTRESOURCEA(name), MAKEINTRESOURCEA(type))
            : FindResourceExA(image, MAKEINTRESOURCEA(type), MAKEINTRESOURCEA(name), language);
    ResourceBytes bytes;
    if (found != nullptr) {
        // The bytes lie in the module's own image: nothing is to be freed, and they are gone once
        // the module is unloaded.
        bytes.data = static_cast<const std::uint8_t*>(LockResource(LoadResource(image, found)));
        bytes.size = bytes.data != nullptr ? SizeofResource(image, found) : 0;
    }
    return bytes;
}

int LoadText(ModuleHandle module, std::uint32_t id, char* buffer, int size) {
    return LoadStringA(static_cast<HINSTANCE>(module), id, buffer, size);
}

bool DescribeIcon(IconHandle icon, IconFacts& facts) {
    ICONINFO info{};
    if (icon == nullptr || (GetIconInfo(static_cast<HICON>(const_cast<void*>(icon)), &info) == 0)) {
        return false;
    }
    BITMAP bitmap{};
    HBITMAP shown = info.hbmColor != nullptr ? info.hbmColor : info.hbmMask;
    const bool read = GetObjectA(shown, sizeof bitmap, &bitmap) != 0;
    facts.width = bitmap.bmWidth;
    // Without a colour bitmap the mask stacks two images: a 32 by 32 icon has a mask 64 high, and
    // 64 / 2 = 32.
    facts.height = info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2;
    facts.bitsPerPixel = bitmap.bmBitsPixel;
    facts.colour = info.hbmColor != nullptr;
    // GetIconInfo made these bitmaps for the caller, who must delete them or leak them on each
    // call.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return read;
}

} // namespace orvant::mvxhost::platform
