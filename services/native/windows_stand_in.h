#pragma once

// Native stand-in for the Windows services the module uses: the types, the loader's reasons,
// LoadStringA and LoadIconA. It holds the movement's name and its icon, as the resources do in
// the real module, and answers only for the handle of this module.

#include <cstdint>

using BOOL = int;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LPVOID = void*;
using LPSTR = char*;
using LPCSTR = const char*;

struct NativeModule;
using HINSTANCE = const NativeModule*;

// What an icon handle stands for: the icon resource's image as the module stores it.
struct NativeIcon {
    std::int32_t width;
    std::int32_t height;
    std::int32_t bitsPerPixel;
    const std::uint8_t* palette; // 256 entries of blue, green, red, reserved
    const std::uint8_t* pixels;  // width x height palette indices, bottom row first
    const std::uint8_t* mask;    // 1 bit a pixel, rows of 4 bytes, bottom row first
    std::uint32_t imageSize;     // bytes of the icon resource, header to mask
};
using HICON = const NativeIcon*;

#define WINAPI
#define TRUE 1
#define FALSE 0
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3
#define MAKEINTRESOURCEA(id) (reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id)))

// The handle the native loader passes to the entry routine.
HINSTANCE NativeModuleHandle();

// As the Windows string loader: for this module's handle and a known identifier, copies at most
// size - 1 characters and a terminating null and returns the count copied; an unknown identifier
// leaves an empty text. A size below 1 or a null buffer writes nothing.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);

// The shared handle of an icon group of this module, or null.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
