#include "host/module.h"

#include "host/call_probe.h"
#include "host/windows_path.h"

namespace host {

Module::~Module() {
    unload();
}

bool Module::load(const std::string& path, std::string& error) {
    unload();
    failure_ = Failure::None;
    windowsPath_ = toWindowsPath(path);
    const DWORD attributes = GetFileAttributesA(windowsPath_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = "cannot load module " + path + ": no such file";
        failure_ = Failure::NoFile;
        return false;
    }
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    handle_ = LoadLibraryA(windowsPath_.c_str());
    SetErrorMode(previousMode);
    if (handle_ == nullptr) {
        error = "cannot load module " + path + ": not a loadable 32-bit Windows library (error " +
                std::to_string(GetLastError()) + ")";
        failure_ = Failure::NotLibrary;
        return false;
    }
    int index = 0;
    for (const contract::Export& entry : contract::AllExports) {
        const FARPROC address = GetProcAddress(handle_, entry.name);
        if (address == nullptr) {
            error = "module " + path + " is not a movement module: it has no export " + entry.name;
            failure_ = Failure::NoExport;
            unload();
            return false;
        }
        exports_[index++] = reinterpret_cast<const void*>(address);
    }
    return true;
}

void Module::unload() {
    if (handle_ != nullptr) {
        FreeLibrary(handle_);
        handle_ = nullptr;
    }
    for (const void*& address : exports_) {
        address = nullptr;
    }
}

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

void Module::getMvtName(std::int32_t index, char* buffer, std::int32_t size) const {
    const auto& e = contract::GetMvtName;
    callExport(exportAddress(e), e.name, e.argumentWords, {word(index), word(buffer), word(size)});
}

std::uint32_t Module::getMvtId(std::int32_t index) const {
    const auto& e = contract::GetMvtID;
    return callExport(exportAddress(e), e.name, e.argumentWords, {word(index)});
}

HICON Module::getMvtIcon(std::int32_t index) const {
    const auto& e = contract::GetMvtIcon;
    return pointer<HICON__>(callExport(exportAddress(e), e.name, e.argumentWords, {word(index)}));
}

void* Module::createMvt(std::uint32_t identifier) const {
    const auto& e = contract::CreateMvt;
    return pointer<void>(callExport(exportAddress(e), e.name, e.argumentWords, {word(identifier)}));
}

} // namespace host
