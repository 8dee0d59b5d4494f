#pragma once
// A loaded movement module and its five exports.

#include "contract/exports.h"
#include "failure.h"
#include "platform/loaded_module.h"

#include <cstdint>
#include <string>

namespace orvant::mvxhost::module_calls {

// A loaded movement module and its five exports, found by name.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    // Loads the module; a Refusal in one line when it cannot.
    Refusal Load(const std::string& path);
    // Why the last load failed: the path is no library at all, or a library
    // that is no movement module.
    enum class LoadProblem { None, NoFile, NotLibrary, NoExport };
    LoadProblem LastProblem() const { return problem_; }
    void Unload();

    platform::ModuleHandle Handle() const { return handle_; }
    const std::string& Path() const { return path_; }

    std::int32_t GetNumberOfMvts() const;
    void GetMvtName(std::int32_t index, char* buffer, std::int32_t size) const;
    std::uint32_t GetMvtId(std::int32_t index) const;
    platform::IconHandle GetMvtIcon(std::int32_t index) const;
    void* CreateMvt(std::uint32_t identifier) const;

    const void* ExportAddress(const contract::Export& entry) const;

private:
    platform::ModuleHandle handle_ = nullptr;
    LoadProblem problem_ = LoadProblem::None;
    std::string path_;
    const void* exports_[5] = {};
};

} // namespace orvant::mvxhost::module_calls
