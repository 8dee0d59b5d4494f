#pragma once
// The resources the host reads from the module (all U.S. English).

#include <cstdint>

namespace orvant::mvxhost::contract {

inline constexpr std::uint16_t ResourceLanguage = 0x0409;
inline constexpr int IconGroupId = 101;
inline constexpr int IconImageId = 1;
inline constexpr int IconSize = 32; // pixels, both ways
inline constexpr int IconBitsPerPixel = 8;
inline constexpr std::uint32_t IconImageBytes = 2216;
inline constexpr int MovementNameTextId = 1000;
inline constexpr int VersionResourceId = 1;
inline constexpr const char* MovementName = "Circular movement";

// Version block: 1.0.0.1, flags mask 0x3F, special build, NT Windows32, DLL.
inline constexpr std::uint32_t FileVersionMs = 0x00010000;
inline constexpr std::uint32_t FileVersionLs = 0x00000001;
inline constexpr std::uint32_t FileFlagsMask = 0x3F;
inline constexpr std::uint32_t FileFlags = 0x20;
inline constexpr std::uint32_t FileOs = 0x40004;
inline constexpr std::uint32_t FileType = 2; // VFT_DLL
inline constexpr std::uint32_t FileSubtype = 0;
inline constexpr const char* VersionStringBlock = "040c04b0";
inline constexpr std::uint16_t VersionTranslationLanguage = 0x040C;
inline constexpr std::uint16_t VersionTranslationCodePage = 0x04B0;

struct VersionString {
    const char* key;
    const char* value; // null: the maker's own text, any value
};

inline constexpr VersionString VersionStrings[] = {
    {"Comments", "Version 0.9 Beta"},
    {"CompanyName", nullptr},
    {"FileDescription", "Circular movement"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "Circular movement"},
    {"LegalCopyright", nullptr},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "orvant-circular.mvx"},
    {"PrivateBuild", ""},
    {"ProductName", "Circular movement"},
    {"ProductVersion", "1, 0, 0, 1"},
    {"SpecialBuild", "00000001"},
};

} // namespace orvant::mvxhost::contract
