// The module loaded on Linux: loadModule and the rest of loaded_module.h over mvxhost's own PE
// loader (pe_image.cpp), and the module's exports read from its export directory.
#include "platform/loaded_module.h"

#include "platform/linux/pe_image.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace orvant::mvxhost::platform {
namespace {

// The path as the registry knows it, so that two spellings of one file are one module.
std::string Canonical(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::uint32_t Read32(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return value;
}

bool ExportDirectory(const mapped::Image& image, pe::ExportDirectory& exports) {
    const pe::DataDirectory& directory = image.directories[pe::DirectoryExport];
    if (directory.rva == 0 || !image.Holds(directory.rva, sizeof exports)) {
        return false;
    }
    std::memcpy(&exports, image.base + directory.rva, sizeof exports);
    return true;
}

// The function at `index` of the export address table; null for an empty slot and for a
// forwarder (an RVA inside the export directory names another DLL's function).
const void* ExportAt(const mapped::Image& image, const pe::ExportDirectory& exports,
                     std::uint32_t index) {
    if (index >= exports.functionCount || exports.functionsRva > image.size ||
        index >= (image.size - exports.functionsRva) / 4) {
        return nullptr;
    }
    const std::uint32_t rva = Read32(image.base + exports.functionsRva + 4 * index);
    const pe::DataDirectory& directory = image.directories[pe::DirectoryExport];
    if (rva == 0 || (rva >= directory.rva && rva - directory.rva < directory.size) ||
        !image.Holds(rva, 1)) {
        return nullptr;
    }
    return image.base + rva;
}

} // namespace

LoadOutcome LoadModule(const std::string& path) {
    LoadOutcome outcome;
    struct stat information {};
    if (stat(path.c_str(), &information) != 0 || S_ISDIR(information.st_mode)) {
        outcome.failure = LoadFailure::NoFile;
        outcome.reason = "no such file";
        return outcome;
    }
    const mapped::MapOutcome mapped = mapped::LoadImage(Canonical(path));
    outcome.failure = mapped.failure;
    switch (mapped.failure) {
    case LoadFailure::None:
        outcome.handle = mapped.image->base;
        break;
    case LoadFailure::NotLibrary:
        outcome.reason = "not a loadable 32-bit Windows library (" + mapped.reason + ")";
        break;
    default:
        outcome.reason = mapped.reason;
        break;
    }
    return outcome;
}

void UnloadModule(ModuleHandle module) {
    if (mapped::Image* image = mapped::ImageAtBase(module)) {
        mapped::ReleaseImage(*image);
    }
}

bool IsModuleLoaded(const std::string& path) {
    return mapped::ImageForPath(Canonical(path)) != nullptr;
}

const void* FindExport(ModuleHandle module, const char* name) {
    const mapped::Image* image = mapped::ImageAtBase(module);
    pe::ExportDirectory exports{};
    if (name == nullptr || image == nullptr || !ExportDirectory(*image, exports)) {
        return nullptr;
    }
    // Names match exactly, as GetProcAddress matches them; the table is short.
    for (std::uint32_t i = 0; i < exports.nameCount; ++i) {
        if (!image->Holds(exports.namesRva + 4 * i, 4) ||
            !image->Holds(exports.nameOrdinalsRva + 2 * i, 2)) {
            return nullptr;
        }
        const char* exported = image->StringAt(Read32(image->base + exports.namesRva + 4 * i));
        if (exported != nullptr && std::strcmp(exported, name) == 0) {
            std::uint16_t index = 0;
            std::memcpy(&index, image->base + exports.nameOrdinalsRva + 2 * i, 2);
            return ExportAt(*image, exports, index);
        }
    }
    return nullptr;
}

const void* FindExportByOrdinal(ModuleHandle module, std::uint16_t ordinal) {
    const mapped::Image* image = mapped::ImageAtBase(module);
    pe::ExportDirectory exports{};
    if (image == nullptr || !ExportDirectory(*image, exports) || ordinal < exports.ordinalBase) {
        return nullptr;
    }
    return ExportAt(*image, exports, ordinal - exports.ordinalBase);
}

} // namespace orvant::mvxhost::platform
