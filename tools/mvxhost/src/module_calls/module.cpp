// Loading a movement module and finding its five exports by name.
#include "module_calls/module.h"

#include "module_calls/call_probe.h"

namespace orvant::mvxhost::module_calls {

// The object owns its module handle, so destruction releases it, and addresses obtained through
// ExportAddress must not be used afterwards.
Module::~Module() {
    Unload();
}

Refusal Module::Load(const std::string& path) {
    // Whatever an earlier Load left is released first, so a failed Load leaves no module held, not
    // the previous one.
    Unload();
    problem_ = LoadProblem::None;
    path_ = path;
    const platform::LoadOutcome outcome = platform::LoadModule(path);
    if (outcome.handle == nullptr) {
        // Any loader failure other than NoFile counts as NotLibrary; the refusal's text still
        // carries the loader's own reason.
        problem_ = outcome.failure == platform::LoadFailure::NoFile ? LoadProblem::NoFile
                                                                    : LoadProblem::NotLibrary;
        return Failure("cannot load module " + path + ": " + outcome.reason);
    }
    handle_ = outcome.handle;
    int index = 0;
    for (const contract::Export& entry : contract::AllExports) {
        const void* address = platform::FindExport(handle_, entry.name);
        if (address == nullptr) {
            problem_ = LoadProblem::NoExport;
            // Unload clears the handle and the addresses found so far but leaves problem_ alone,
            // so LastProblem still answers NoExport.
            Unload();
            return Failure("module " + path + " is not a movement module: it has no export " +
                           entry.name);
        }
        // Slots follow the order of AllExports, which ExportAddress relies on: the address for
        // AllExports[2] sits in exports_[2].
        exports_[index++] = address;
    }
    return std::nullopt;
}

void Module::Unload() {
    if (handle_ != nullptr) {
        platform::UnloadModule(handle_);
        handle_ = nullptr;
    }
    // Cleared even when no module is held, so ExportAddress answers null instead of an address in
    // an unloaded module.
    for (const void*& address : exports_) {
        address = nullptr;
    }
}

// Matches by ordinal, not by name; null means an unknown ordinal or no module loaded.
const void* Module::ExportAddress(const contract::Export& entry) const {
    for (int i = 0; i < 5; ++i) {
        if (contract::AllExports[i].ordinal == entry.ordinal) {
            return exports_[i];
        }
    }
    return nullptr;
}

std::int32_t Module::GetNumberOfMvts() const {
    const auto& e = contract::GetNumberOfMvts;
    return static_cast<std::int32_t>(CallExport(ExportAddress(e), e.name, e.argumentWords, {}));
}

void Module::GetMvtName(std::int32_t index, char* buffer, std::int32_t size) const {
    const auto& e = contract::GetMvtName;
    CallExport(ExportAddress(e), e.name, e.argumentWords, {Word(index), Word(buffer), Word(size)});
}

std::uint32_t Module::GetMvtId(std::int32_t index) const {
    const auto& e = contract::GetMvtID;
    return CallExport(ExportAddress(e), e.name, e.argumentWords, {Word(index)});
}

platform::IconHandle Module::GetMvtIcon(std::int32_t index) const {
    const auto& e = contract::GetMvtIcon;
    return Pointer<const void>(
        CallExport(ExportAddress(e), e.name, e.argumentWords, {Word(index)}));
}

void* Module::CreateMvt(std::uint32_t identifier) const {
    const auto& e = contract::CreateMvt;
    return Pointer<void>(CallExport(ExportAddress(e), e.name, e.argumentWords, {Word(identifier)}));
}

} // namespace orvant::mvxhost::module_calls
