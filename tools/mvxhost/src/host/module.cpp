// Loading a movement module and finding its five exports by name.
#include "host/module.h"

#include "host/call_probe.h"

namespace host {

Module::~Module() {
    unload();
}

// Replaces any module loaded before, even when the new load fails. path_ is set in either case,
// while error is written only on failure.
bool Module::load(const std::string& path, std::string& error) {
    unload();
    failure_ = Failure::None;
    path_ = path;
    const platform::LoadOutcome outcome = platform::loadModule(path);
    if (outcome.handle == nullptr) {
        error = "cannot load module " + path + ": " + outcome.reason;
        failure_ = outcome.failure == platform::LoadFailure::NoFile ? Failure::NoFile
                                                                    : Failure::NotLibrary;
        return false;
    }
    handle_ = outcome.handle;
    int index = 0;
    // exports_ is filled in the order of AllExports, which exportAddress relies on to pair the two
    // by index.
    for (const contract::Export& entry : contract::AllExports) {
        const void* address = platform::findExport(handle_, entry.name);
        if (address == nullptr) {
            error = "module " + path + " is not a movement module: it has no export " + entry.name;
            failure_ = Failure::NoExport;
            // One missing export rejects the whole module; unload also clears the addresses
            // already found. It leaves failure_ alone, so the caller can still read the reason.
            unload();
            return false;
        }
        exports_[index++] = address;
    }
    return true;
}

void Module::unload() {
    if (handle_ != nullptr) {
        platform::freeModule(handle_);
        handle_ = nullptr;
    }
    // The addresses point into the module and mean nothing once it is freed. Clearing them makes
    // exportAddress return null; a repeated unload is harmless.
    for (const void*& address : exports_) {
        address = nullptr;
    }
}

// Matches by ordinal, so entry may be a copy of the contract's record. Returns null for an unknown
// ordinal or when no module is loaded.
const void* Module::exportAddress(const contract::Export& entry) const {
    for (int i = 0; i < 5; ++i) {
        if (contract::AllExports[i].ordinal == entry.ordinal) {
            return exports_[i];
        }
    }
    return nullptr;
}

std::int32_t Module::getNumberOfMvts() const {
    const auto& e = contract::GetNumberOfMvts;
    return static_cast<std::int32_t>(callExport(exportAddress(e), e.name, e.argumentWords, {}));
}

// The caller owns the buffer and passes its size along; nothing here checks either one or
// terminates the text.
void Module::getMvtName(std::int32_t index, char* buffer, std::int32_t size) const {
    const auto& e = contract::GetMvtName;
    callExport(exportAddress(e), e.name, e.argumentWords, {word(index), word(buffer), word(size)});
}

std::uint32_t Module::getMvtId(std::int32_t index) const {
    const auto& e = contract::GetMvtID;
    return callExport(exportAddress(e), e.name, e.argumentWords, {word(index)});
}

platform::IconHandle Module::getMvtIcon(std::int32_t index) const {
    const auto& e = contract::GetMvtIcon;
    return pointer<const void>(
        callExport(exportAddress(e), e.name, e.argumentWords, {word(index)}));
}

// Returns the bare pointer from the module. Nothing here keeps track of it, so the caller must see
// to its deletion while the module is still loaded.
void* Module::createMvt(std::uint32_t identifier) const {
    const auto& e = contract::CreateMvt;
    return pointer<void>(callExport(exportAddress(e), e.name, e.argumentWords, {word(identifier)}));
}

} // namespace host
