// The module's version block through the system's version services on its file.
#include "platform/version_block.h"

#include "platform/files.h"

#include <cstring>
#include <windows.h>

namespace orvant::mvxhost::platform {

// Works from the file alone, so the handle is not needed. Text depends on the buffer filled here,
// so Read comes first.
Refusal VersionBlock::Read(ModuleHandle /*unused*/, const std::string& path) {
    const std::string windowsPath = NativePath(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(windowsPath.c_str(), &ignored);
    if (size == 0) {
        return Failure("the module has no version block");
    }
    // Kept as a member because VerQueryValueA returns pointers into this buffer rather than
    // copies.
    data_.assign(size, 0);
    if (GetFileVersionInfoA(windowsPath.c_str(), 0, size, data_.data()) == 0) {
        return Failure("the version block cannot be read");
    }
    void* fixed = nullptr;
    UINT fixedSize = 0;
    // The path "\" names the root, which is the fixed part. The size is tested so that the copy
    // below cannot read past a shorter one.
    if ((VerQueryValueA(data_.data(), "\\", &fixed, &fixedSize) == 0) ||
        fixedSize < sizeof fixed_) {
        return Failure("the version block has no fixed part");
    }
    std::memcpy(&fixed_, fixed, sizeof fixed_);
    void* translation = nullptr;
    UINT translationSize = 0;
    if ((VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", &translation,
                        &translationSize) != 0) &&
        translationSize >= 4) {
        // The first language and code page pair; a block without one is still accepted. Bytes 09
        // 04 E4 04 give 0x04E40409: language 0x0409, code page 0x04E4.
        std::memcpy(&translation_, translation, 4);
    }
    return std::nullopt;
}

bool VersionBlock::Text(const std::string& block, const std::string& key,
                        std::string& value) const {
    const std::string path = "\\StringFileInfo\\" + block + "\\" + key;
    void* found = nullptr;
    UINT length = 0;
    // An empty buffer means nothing has been read, so there is nothing to query.
    if (data_.empty() || (VerQueryValueA(const_cast<std::uint8_t*>(data_.data()), path.c_str(),
                                         &found, &length) == 0)) {
        return false;
    }
    // A key that exists with no text gives an empty string and true; only a failed lookup gives
    // false.
    value = (found != nullptr && length > 0) ? std::string(static_cast<const char*>(found))
                                             : std::string();
    return true;
}

} // namespace orvant::mvxhost::platform
