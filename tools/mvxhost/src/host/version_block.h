#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace host {

// The module's version block, read through the system's version services.
class VersionBlock {
public:
    bool read(const std::string& windowsPath, std::string& error);

    const VS_FIXEDFILEINFO& fixed() const { return fixed_; }
    // Language in the low half, code page in the high half; 0 when there is none.
    std::uint32_t translation() const { return translation_; }
    bool text(const std::string& block, const std::string& key, std::string& value) const;

private:
    std::vector<std::uint8_t> data_;
    VS_FIXEDFILEINFO fixed_{};
    std::uint32_t translation_ = 0;
};

} // namespace host
