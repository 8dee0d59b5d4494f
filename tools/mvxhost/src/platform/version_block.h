#pragma once
// The module's version block, as each platform reads it.

#include "failure.h"
#include "platform/loaded_module.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::platform {

// The fixed part of a version block, laid out as the resource holds it.
struct FixedFileInfo {
    std::uint32_t signature;
    std::uint32_t structVersion;
    std::uint32_t fileVersionMs;
    std::uint32_t fileVersionLs;
    std::uint32_t productVersionMs;
    std::uint32_t productVersionLs;
    std::uint32_t fileFlagsMask;
    std::uint32_t fileFlags;
    std::uint32_t fileOs;
    std::uint32_t fileType;
    std::uint32_t fileSubtype;
    std::uint32_t fileDateMs;
    std::uint32_t fileDateLs;
};
static_assert(sizeof(FixedFileInfo) == 52, "the fixed part of a version block is 52 bytes");

constexpr std::uint32_t FileOsNtWindows32 = 0x00040004;
constexpr std::uint32_t FileTypeDll = 2;
constexpr std::uint32_t FileFlagSpecialBuild = 0x20;

// The module's version block: on Windows through the system's version services on the file,
// on Linux read from the loaded image's version resource.
class VersionBlock {
public:
    // Why there is none to read, when there is none.
    Refusal Read(ModuleHandle module, const std::string& path);

    const FixedFileInfo& Fixed() const { return fixed_; }
    // Language in the low half, code page in the high half; 0 when there is none.
    std::uint32_t Translation() const { return translation_; }
    // A string of "\StringFileInfo\<block>\<key>"; false when it is missing.
    bool Text(const std::string& block, const std::string& key, std::string& value) const;

private:
    std::vector<std::uint8_t> data_;
    FixedFileInfo fixed_{};
    std::uint32_t translation_ = 0;
};

} // namespace orvant::mvxhost::platform
