// What the Linux side's files share about a PE image that mvxhost mapped itself: the image's
// record (its range, its sections' protections, its icon handles) and the registry of loaded
// images (pe_image.cpp), the import binding (module_imports.cpp) and the resource twins of
// LoadStringA and LoadIconA (image_resources.cpp).
#pragma once

#include "platform/loaded_module.h"
#include "platform/pe_format.h"
#include "platform/runtime_math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvant::mvxhost::platform::mapped {

// A section's pages [begin, end) as RVAs, and the mprotect protection its characteristics
// give. qemu-user's /proc/self/maps shows no execute permission, so this record, not /proc,
// is what says how a page is protected.
struct SectionRecord {
    std::string name;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    int protection = 0;
};

// What LoadIconA returned for one icon group: the handle is a pointer to this record, so that
// it stays the same for every call and means nothing outside this process.
struct IconRecord {
    std::uint16_t groupId = 0;
    IconFacts facts;
};

struct Image {
    std::uint8_t* base = nullptr;
    std::uint32_t size = 0;       // imageSize
    std::uint32_t mappedSize = 0; // imageSize rounded up to whole pages
    std::string path;             // canonical
    int references = 0;           // LoadLibrary's count: loading a loaded path shares it
    std::uint32_t entryRva = 0;
    pe::DataDirectory directories[pe::DirectoryCount] = {}; // absent ones zero
    std::vector<SectionRecord> sections;                    // the headers first
    std::vector<std::unique_ptr<IconRecord>> icons;

    // Whether [rva, rva + bytes) lies inside the image.
    bool Holds(std::uint32_t rva, std::uint32_t bytes) const {
        return rva <= size && bytes <= size - rva;
    }
    // A zero-terminated string at `rva` that ends inside the image, or null.
    const char* StringAt(std::uint32_t rva) const;
};

// --- pe_image.cpp: mapping and the registry -------------------------------------------------

struct MapOutcome {
    Image* image = nullptr;
    LoadFailure failure = LoadFailure::None;
    // NotLibrary: what is wrong ("no PE header"); MissingImport: the whole clause.
    std::string reason;
};

// Maps the file at `canonicalPath` (or takes one more reference to it when it is mapped
// already) and calls its entry point's attach.
MapOutcome LoadImage(const std::string& canonicalPath);
// Drops one reference; the last calls the entry point's detach and unmaps the image.
void ReleaseImage(Image& image);

Image* ImageAtBase(const void* base);
Image* ImageContaining(const void* address);
Image* ImageForPath(const std::string& canonicalPath);
// Every loaded image, for looking up a handle that points into one of their records.
const std::vector<std::unique_ptr<Image>>& LoadedImages();

// The protection the record gives the page at `rva` (the union of the sections on it;
// PROT_NONE where no section lies).
int PageProtection(const Image& image, std::uint32_t rva);

// --- module_imports.cpp: the ten functions the module may import -----------------------------

// Writes every import slot of the mapped (still writable) image; on failure says why:
// MissingImport with the clause naming the first import this host lacks, or NotLibrary
// with what is wrong in the import directory.
LoadFailure BindImports(Image& image, std::string& reason);
// The very functions the module's cos and sin are bound to.
RuntimeMath ImportedMath();

// --- image_resources.cpp: user32.dll's two functions, as the bound imports call them ---------

// LoadStringA(instance, id, buffer, size) for the image whose base is `instance`.
int LoadStringFor(const void* instance, std::uint32_t id, char* buffer, int size);
// LoadIconA(instance, MAKEINTRESOURCE(id)): a stable handle, or null.
IconHandle LoadIconFor(const void* instance, const char* name);

} // namespace orvant::mvxhost::platform::mapped
