// The only imports this host provides to a module it maps (msvcrt.dll's cos, free, malloc,
// memcmp, memcpy, memset, sin and strlen; user32.dll's LoadIconA and LoadStringA) and their
// binding into the module's import slots.
#include "platform/calling_convention.h"
#include "platform/linux/pe_image.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

// The module (MSVC's ABI) keeps the stack 4-byte aligned, while glibc may assume the 16 bytes
// of the System V i386 ABI: every function the module calls realigns it on entry.
#define MVX_CALLED_BY_MODULE __attribute__((force_align_arg_pointer, noinline))

namespace orvant::mvxhost::platform::mapped {
namespace {

// The argument passed on as one 64-bit store: GCC would copy it as two 32-bit pushes, which
// the C library's 64-bit load cannot take from the store buffer (a stall of about 25 ns a
// call, in the benchmark's every step). fld and fstp of a double change no value.
inline double AsOneStore(double x) {
    asm("" : "+t"(x));
    return x;
}

// msvcrt.dll: cdecl, as i386 Linux's C library; doubles come back on the x87 stack in both.
MVX_CALLED_BY_MODULE double MVX_CDECL ImportedCos(double x) {
    return std::cos(AsOneStore(x));
}
MVX_CALLED_BY_MODULE double MVX_CDECL ImportedSin(double x) {
    return std::sin(AsOneStore(x));
}
MVX_CALLED_BY_MODULE void MVX_CDECL ImportedFree(void* block) {
    std::free(block);
}
MVX_CALLED_BY_MODULE void* MVX_CDECL ImportedMalloc(std::size_t bytes) {
    return std::malloc(bytes);
}
MVX_CALLED_BY_MODULE int MVX_CDECL ImportedMemcmp(const void* a, const void* b, std::size_t n) {
    return std::memcmp(a, b, n);
}
MVX_CALLED_BY_MODULE void* MVX_CDECL ImportedMemcpy(void* to, const void* from, std::size_t n) {
    return std::memcpy(to, from, n);
}
MVX_CALLED_BY_MODULE void* MVX_CDECL ImportedMemset(void* to, int byte, std::size_t n) {
    return std::memset(to, byte, n);
}
MVX_CALLED_BY_MODULE std::size_t MVX_CDECL ImportedStrlen(const char* text) {
    return std::strlen(text);
}

// user32.dll: stdcall, the callee pops its arguments.
MVX_CALLED_BY_MODULE void* MVX_STDCALL ImportedLoadIconA(void* instance, const char* name) {
    return const_cast<void*>(LoadIconFor(instance, name));
}
MVX_CALLED_BY_MODULE int MVX_STDCALL ImportedLoadStringA(void* instance, std::uint32_t id,
                                                         char* buffer, int size) {
    return LoadStringFor(instance, id, buffer, size);
}

struct Provided {
    const char* dll;
    const char* name;
    void* function;
};

const Provided provided[] = {
    {"msvcrt", "cos", reinterpret_cast<void*>(&ImportedCos)},
    {"msvcrt", "free", reinterpret_cast<void*>(&ImportedFree)},
    {"msvcrt", "malloc", reinterpret_cast<void*>(&ImportedMalloc)},
    {"msvcrt", "memcmp", reinterpret_cast<void*>(&ImportedMemcmp)},
    {"msvcrt", "memcpy", reinterpret_cast<void*>(&ImportedMemcpy)},
    {"msvcrt", "memset", reinterpret_cast<void*>(&ImportedMemset)},
    {"msvcrt", "sin", reinterpret_cast<void*>(&ImportedSin)},
    {"msvcrt", "strlen", reinterpret_cast<void*>(&ImportedStrlen)},
    {"user32", "LoadIconA", reinterpret_cast<void*>(&ImportedLoadIconA)},
    {"user32", "LoadStringA", reinterpret_cast<void*>(&ImportedLoadStringA)},
};

// DLL names are matched as Windows matches them: in any case, ".dll" implied.
bool SameDll(const char* imported, const char* stem) {
    const std::size_t length = std::strlen(stem);
    return strncasecmp(imported, stem, length) == 0 &&
           (imported[length] == '\0' || strcasecmp(imported + length, ".dll") == 0);
}

// Function names are matched as GetProcAddress matches them: exactly.
void* Find(const char* dll, const char* name) {
    for (const Provided& entry : provided) {
        if (SameDll(dll, entry.dll) && std::strcmp(name, entry.name) == 0) {
            return entry.function;
        }
    }
    return nullptr;
}

std::string Refusal(const std::string& what, const char* dll) {
    return "the module imports " + what + " from " + dll + ", which this host does not provide";
}

} // namespace

LoadFailure BindImports(Image& image, std::string& reason) {
    const pe::DataDirectory& directory = image.directories[pe::DirectoryImport];
    if (directory.rva == 0 || directory.size == 0) {
        return LoadFailure::None;
    }
    for (std::uint32_t at = directory.rva;; at += sizeof(pe::ImportDescriptor)) {
        if (!image.Holds(at, sizeof(pe::ImportDescriptor))) {
            reason = "bad import directory";
            return LoadFailure::NotLibrary;
        }
        pe::ImportDescriptor descriptor{};
        std::memcpy(&descriptor, image.base + at, sizeof descriptor);
        if (descriptor.dllNameRva == 0) {
            return LoadFailure::None; // the table's closing entry
        }
        const char* dll = image.StringAt(descriptor.dllNameRva);
        if (dll == nullptr || descriptor.slotsRva == 0) {
            reason = "bad import directory";
            return LoadFailure::NotLibrary;
        }
        const std::uint32_t names =
            descriptor.namesRva != 0 ? descriptor.namesRva : descriptor.slotsRva;
        for (std::uint32_t i = 0;; ++i) {
            if (!image.Holds(names + 4 * i, 4) || !image.Holds(descriptor.slotsRva + 4 * i, 4)) {
                reason = "bad import directory";
                return LoadFailure::NotLibrary;
            }
            std::uint32_t lookup = 0;
            std::memcpy(&lookup, image.base + names + 4 * i, 4);
            if (lookup == 0) {
                break;
            }
            if ((lookup & pe::ImportByOrdinal) != 0) {
                reason = Refusal("ordinal " + std::to_string(lookup & 0xFFFFu), dll);
                return LoadFailure::MissingImport;
            }
            const char* name = image.StringAt(lookup + 2); // after the 16-bit hint
            if (name == nullptr) {
                reason = "bad import directory";
                return LoadFailure::NotLibrary;
            }
            void* function = Find(dll, name);
            if (function == nullptr) {
                reason = Refusal(name, dll);
                return LoadFailure::MissingImport;
            }
            std::memcpy(image.base + descriptor.slotsRva + 4 * i, &function, 4);
        }
    }
}

RuntimeMath ImportedMath() {
    return RuntimeMath{&ImportedCos, &ImportedSin};
}

} // namespace orvant::mvxhost::platform::mapped
