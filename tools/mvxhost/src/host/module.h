#pragma once
// A loaded movement module and its five exports.

#include <cstdint>
#include <string>

#include "contract/exports.h"
#include "platform/loaded_module.h"

namespace host {

// A loaded movement module and its five exports, found by name.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    // Loads the module; on failure returns false with one line in `error`.
    bool load(const std::string& path, std::string& error);
    // Why the last load failed: the path is no library at all, or a library
    // that is no movement module.
    enum class Failure { None, NoFile, NotLibrary, NoExport };
    Failure failure() const { return failure_; }
    void unload();

    platform::ModuleHandle handle() const { return handle_; }
    const std::string& path() const { return path_; }

    std::int32_t getNumberOfMvts() const;
    void getMvtName(std::int32_t index, char* buffer, std::int32_t size) const;
    std::uint32_t getMvtId(std::int32_t index) const;
    platform::IconHandle getMvtIcon(std::int32_t index) const;
    void* createMvt(std::uint32_t identifier) const;

    const void* exportAddress(const contract::Export& entry) const;

private:
    platform::ModuleHandle handle_ = nullptr;
    Failure failure_ = Failure::None;
    std::string path_;
    const void* exports_[5] = {};
};

} // namespace host
