// Maps a 32-bit Windows DLL into this process as Windows' loader would (headers, sections,
// base relocations, imports, section protections, entry point) and keeps the registry of the
// images so loaded.
#include "platform/linux/pe_image.h"

#include "platform/calling_convention.h"
#include "platform/pages.h"
#include "text/hex_text.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>

namespace orvant::mvxhost::platform::mapped {
namespace {

// A bit of the file header's characteristics. LoadImage tests it once the mapping has landed
// somewhere other than the preferred base, since a stripped image can run only at that base.
constexpr std::uint16_t FileRelocationsStripped = 0x0001;
// These two are the reason codes an entry point receives: 1 when the library is attached, 0 when
// it is detached.
constexpr std::uint32_t ReasonDetach = 0;
constexpr std::uint32_t ReasonAttach = 1;

using EntryPoint = std::int32_t(MVX_STDCALL*)(void* instance, std::uint32_t reason, void* reserved);

// The vector holds pointers, not Image objects, so an Image keeps its address when the vector
// grows or loses another entry. MapOutcome and the lookups below hand out such raw addresses,
// which stay valid until Forget erases the record.
std::vector<std::unique_ptr<Image>>& Registry() {
    static std::vector<std::unique_ptr<Image>> images;
    return images;
}

// Rounds up to a multiple of `unit`, which must not be zero: 0x2234 by 0x1000 gives 0x3000, while
// 0x3000 stays as it is. ReadLayout refuses a zero section alignment before Protect divides by it.
std::uint32_t RoundUp(std::uint32_t value, std::uint32_t unit) {
    return (value + unit - 1) / unit * unit;
}

// Appends the file to `bytes`. After a failed read the part already read stays there, so the
// contents count only when this returns true. An empty file reads successfully and is then refused
// by ReadLayout for its size.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::uint8_t chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells the two apart, and
    // must be asked before the stream is closed.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// The bytes a section spans in the image: its virtual size, or its raw size when it gives none.
std::uint32_t SectionSpan(const pe::SectionHeader& section) {
    return section.virtualSize != 0 ? section.virtualSize : section.rawSize;
}

// The bytes of a section that come from the file: the raw ones, no more than it spans.
std::uint32_t SectionCopied(const pe::SectionHeader& section) {
    // With a virtual size of 0x1800 and a raw size of 0x2000, 0x1800 bytes are copied and the
    // file's padding is left out. With 0x3000 and 0x2000, 0x2000 are copied and the last 0x1000
    // remain zero.
    return section.virtualSize != 0 && section.virtualSize < section.rawSize ? section.virtualSize
                                                                             : section.rawSize;
}

// The headers as read from the file, checked far enough that everything after may trust them.
struct Layout {
    // This pointer and `sections` point into the byte vector given to ReadLayout, so that vector
    // must outlive the layout and must not be resized. `optional` is a copy.
    const pe::FileHeader* file = nullptr;
    pe::OptionalHeader32 optional{}; // directories past directoryCount zero
    const pe::SectionHeader* sections = nullptr;
    // The optional header's offset in the file. LoadImage uses it again as an offset in the mapped
    // image, because CopyImage puts the headers at the same distance from the base.
    std::uint32_t optionalOffset = 0;
};

// Returns an empty string on success, otherwise the reason for the refusal. The checks build on
// one another: a size or offset is compared with its limit before the bytes behind it are read.
std::string ReadLayout(const std::vector<std::uint8_t>& bytes, Layout& layout) {
    const std::size_t fileSize = bytes.size();
    if (fileSize < sizeof(pe::DosHeader)) {
        return "no PE header";
    }
    pe::DosHeader dos{};
    std::memcpy(&dos, bytes.data(), sizeof dos);
    // The offset is a signed field, so negative values are refused before the cast to an unsigned
    // size. The 4 added bytes are the signature that stands in front of the file header.
    if (dos.magic != pe::DosMagic || dos.ntHeaderOffset < 0 ||
        static_cast<std::size_t>(dos.ntHeaderOffset) + 4 + sizeof(pe::FileHeader) > fileSize) {
        return "no PE header";
    }
    const std::size_t ntOffset = static_cast<std::size_t>(dos.ntHeaderOffset);
    std::uint32_t signature = 0;
    std::memcpy(&signature, bytes.data() + ntOffset, 4);
    if (signature != pe::NtSignature) {
        return "no PE header";
    }
    layout.file = reinterpret_cast<const pe::FileHeader*>(bytes.data() + ntOffset + 4);
    if (layout.file->machine != pe::MachineI386) {
        return "not for 32-bit x86";
    }
    // The optional header up to its directories, and as many of those as it says it has.
    constexpr std::size_t fixedPart = offsetof(pe::OptionalHeader32, directories);
    layout.optionalOffset = static_cast<std::uint32_t>(ntOffset + 4 + sizeof(pe::FileHeader));
    const std::size_t optionalSize = layout.file->optionalHeaderSize;
    // The file states how long its optional header is, and that may be shorter than the whole
    // structure. In PE32 the fixed part takes 96 bytes and a directory 8, so a header with 16
    // directories has 224.
    if (optionalSize < fixedPart || layout.optionalOffset + optionalSize > fileSize) {
        return "no 32-bit optional header";
    }
    std::memcpy(&layout.optional, bytes.data() + layout.optionalOffset, fixedPart);
    if (layout.optional.magic != pe::Optional32Magic) {
        return "no 32-bit optional header";
    }
    if ((layout.file->characteristics & pe::CharacteristicDll) == 0) {
        return "not a DLL";
    }
    std::size_t directories = layout.optional.directoryCount;
    // A larger count is cut to what the array holds, or the copy below would run past it. The cut
    // count must still fit in the stated header size.
    if (directories > pe::DirectoryCount) {
        directories = pe::DirectoryCount;
    }
    if (fixedPart + directories * sizeof(pe::DataDirectory) > optionalSize) {
        return "no 32-bit optional header";
    }
    std::memcpy(layout.optional.directories, bytes.data() + layout.optionalOffset + fixedPart,
                directories * sizeof(pe::DataDirectory));

    const pe::OptionalHeader32& optional = layout.optional;
    // Headers larger than the image would make CopyImage write past the mapping. The base must be
    // a whole page address because mmap returns nothing else, so LoadImage could not find an
    // unaligned one met.
    if (optional.imageSize == 0 || optional.headersSize == 0 ||
        optional.headersSize > optional.imageSize || optional.sectionAlignment == 0 ||
        (optional.imageBase % PageBytes) != 0) {
        return "bad image layout";
    }
    // The section table begins after the stated size of the optional header, not after the
    // structure's own size.
    const std::size_t sectionTable = layout.optionalOffset + optionalSize;
    const std::size_t sectionCount = layout.file->sectionCount;
    if (sectionTable + sectionCount * sizeof(pe::SectionHeader) > fileSize) {
        return "bad section table";
    }
    layout.sections = reinterpret_cast<const pe::SectionHeader*>(bytes.data() + sectionTable);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const pe::SectionHeader& section = layout.sections[i];
        const std::uint32_t span = SectionSpan(section);
        const std::uint32_t copied = SectionCopied(section);
        // The start is checked first so that the subtraction cannot wrap. In an image of 0x5000
        // bytes, a section at 0x4000 may span at most 0x1000. A section may not begin within the
        // headers either.
        if (section.rva < optional.headersSize || section.rva > optional.imageSize ||
            span > optional.imageSize - section.rva) {
            return "a section lies outside the image";
        }
        // The same condition decides in CopyImage whether a section is copied. The two must stay
        // alike: a section skipped here has no checked file range.
        if ((section.characteristics & pe::SectionUninitialised) == 0 && copied != 0 &&
            (section.rawOffset > fileSize || copied > fileSize - section.rawOffset)) {
            return "a section lies outside the file";
        }
    }
    return std::string();
}

// Translates a section's characteristics into mprotect flags. Readable and executable code becomes
// PROT_READ | PROT_EXEC; a section with none of the three bits stays inaccessible.
int ProtectionOf(std::uint32_t characteristics) {
    int protection = PROT_NONE;
    if ((characteristics & pe::SectionRead) != 0) {
        protection |= PROT_READ;
    }
    if ((characteristics & pe::SectionWrite) != 0) {
        protection |= PROT_READ | PROT_WRITE; // x86 pages cannot be write-only
    }
    if ((characteristics & pe::SectionExecute) != 0) {
        protection |= PROT_EXEC;
    }
    return protection;
}

void CopyImage(Image& image, const std::vector<std::uint8_t>& bytes, const Layout& layout) {
    // A file may be shorter than the header size it states: with 0x400 stated and 0x300 bytes
    // present, 0x300 are copied and the rest stays zero.
    const std::uint32_t headers = layout.optional.headersSize < bytes.size()
                                      ? layout.optional.headersSize
                                      : static_cast<std::uint32_t>(bytes.size());
    std::memcpy(image.base, bytes.data(), headers);
    for (std::uint16_t i = 0; i < layout.file->sectionCount; ++i) {
        const pe::SectionHeader& section = layout.sections[i];
        const std::uint32_t copied = SectionCopied(section);
        // The rest of the section stays as mmap gave it: zero.
        if ((section.characteristics & pe::SectionUninitialised) == 0 && copied != 0) {
            std::memcpy(image.base + section.rva, bytes.data() + section.rawOffset, copied);
        }
    }
}

// Applies the base relocations for a move of `delta` bytes from the preferred base.
std::string Relocate(Image& image, std::uint32_t delta) {
    // The delta is added modulo 2^32, so a move downwards works too. From 0x10000000 to 0x08000000
    // it is 0xF8000000, and the stored address 0x10003010 becomes 0x08003010.
    const pe::DataDirectory& directory = image.directories[pe::DirectoryBaseRelocation];
    if (directory.size == 0) {
        return std::string(); // nothing to fix: the image holds no absolute address
    }
    if (!image.Holds(directory.rva, directory.size)) {
        return "bad base relocations";
    }
    std::uint32_t offset = 0;
    while (offset + sizeof(pe::BaseRelocationBlock) <= directory.size) {
        pe::BaseRelocationBlock block{};
        std::memcpy(&block, image.base + directory.rva + offset, sizeof block);
        // A block size of zero would keep the loop at the same offset forever, and one beyond the
        // remaining bytes would read past the directory. Entries take two bytes, hence the even
        // size.
        if (block.blockSize < sizeof block || block.blockSize > directory.size - offset ||
            block.blockSize % 2 != 0) {
            return "bad base relocations";
        }
        // A block of 12 bytes has an 8-byte header and two entries. With page RVA 0x2000, the
        // entry 0x3014 has type 3 in its top four bits and offset 0x014 below, so the word at
        // 0x2014 is adjusted.
        const std::uint32_t entries = (block.blockSize - sizeof block) / 2;
        for (std::uint32_t i = 0; i < entries; ++i) {
            std::uint16_t entry = 0;
            std::memcpy(&entry, image.base + directory.rva + offset + sizeof block + 2 * i, 2);
            const std::uint16_t type = entry >> 12;
            if (type == pe::RelocationAbsolute) {
                continue; // padding
            }
            if (type != pe::RelocationHighLow) {
                return "a base relocation of type " + std::to_string(type) +
                       ", which this host does not apply";
            }
            const std::uint32_t rva = block.pageRva + (entry & 0x0FFFu);
            // The page RVA is tested by itself because the sum can wrap: 0xFFFFF800 plus 0x900
            // gives 0x100, which Holds would accept.
            if (block.pageRva > image.size || !image.Holds(rva, 4)) {
                return "bad base relocations";
            }
            std::uint32_t word = 0;
            // Copied through memcpy because a relocated word may lie at an odd address.
            std::memcpy(&word, image.base + rva, 4);
            word += delta;
            std::memcpy(image.base + rva, &word, 4);
        }
        offset += block.blockSize;
    }
    return std::string();
}

// Sets every page's protection from the sections on it and records them: the headers read
// only, each section as its characteristics say, the pages no section covers inaccessible.
bool Protect(Image& image, const Layout& layout) {
    const std::uint32_t alignment =
        layout.optional.sectionAlignment < PageBytes ? PageBytes : layout.optional.sectionAlignment;
    // The records must be complete before the loop over the pages, since PageProtection works from
    // them alone. WriteImageWord reads them again later to restore a page.
    image.sections.push_back(
        SectionRecord{"(headers)", 0, RoundUp(layout.optional.headersSize, PageBytes), PROT_READ});
    for (std::uint16_t i = 0; i < layout.file->sectionCount; ++i) {
        const pe::SectionHeader& section = layout.sections[i];
        // A section reaches to the next alignment boundary: at 0x1000 with a span of 0x1234 and an
        // alignment of 0x1000, its end is 0x3000. An alignment larger than a page can carry that
        // past the mapping, hence the limit below.
        std::uint32_t end = RoundUp(section.rva + SectionSpan(section), alignment);
        if (end > image.mappedSize) {
            end = image.mappedSize;
        }
        // A name of eight characters fills its field without a terminating zero, so its length is
        // bounded.
        image.sections.push_back(SectionRecord{std::string(section.name, strnlen(section.name, 8)),
                                               section.rva, end,
                                               ProtectionOf(section.characteristics)});
    }
    // Goes page by page because sections with a small alignment can share one, which then needs
    // their combined protection. On failure some pages are already changed; LoadImage then gives
    // up the whole mapping.
    for (std::uint32_t page = 0; page < image.mappedSize; page += PageBytes) {
        if (mprotect(image.base + page, PageBytes, PageProtection(image, page)) != 0) {
            return false;
        }
    }
    return true;
}

void Unmap(Image& image) {
    munmap(image.base, image.mappedSize);
    image.base = nullptr;
}

// The pages mapped for an image while it loads: unmapped when the load fails, whichever way it
// fails, and kept once it has succeeded.
class PendingMapping {
public:
    PendingMapping(void* base, std::size_t bytes) : base_(base), bytes_(bytes) {}
    // Copying or moving is ruled out because two owners of the same pages would unmap them twice.
    PendingMapping(const PendingMapping&) = delete;
    PendingMapping& operator=(const PendingMapping&) = delete;
    PendingMapping(PendingMapping&&) = delete;
    PendingMapping& operator=(PendingMapping&&) = delete;
    ~PendingMapping() {
        if (base_ != nullptr) {
            munmap(base_, bytes_);
        }
    }

    // A null base tells the destructor that the pages now belong to the registered image, and
    // ReleaseImage will unmap them.
    void Keep() { base_ = nullptr; }

private:
    void* base_;
    std::size_t bytes_;
};

// Erasing the entry destroys the Image with its section and icon records, so the pointer passed in
// is dangling afterwards. It does not unmap the pages.
void Forget(Image* image) {
    auto& images = Registry();
    for (auto it = images.begin(); it != images.end(); ++it) {
        if (it->get() == image) {
            images.erase(it);
            return;
        }
    }
}

// Callers check first that entryRva is not zero, as zero stands for no entry point and would lead
// to a call into the headers. The pages must already have their final protection, or the code
// might not be executable.
std::int32_t CallEntry(const Image& image, std::uint32_t reason) {
    const auto entry = reinterpret_cast<EntryPoint>(image.base + image.entryRva);
    return entry(image.base, reason, nullptr);
}

} // namespace

const char* Image::StringAt(std::uint32_t rva) const {
    // This test also keeps `size - rva` from wrapping. The search for the zero stops at the
    // image's end, so a string that runs on to there gives null instead of being read further.
    if (rva >= size) {
        return nullptr;
    }
    const void* end = std::memchr(base + rva, 0, size - rva);
    return end != nullptr ? reinterpret_cast<const char*>(base + rva) : nullptr;
}

MapOutcome LoadImage(const std::string& canonicalPath) {
    MapOutcome outcome;
    // A path already loaded gains a reference and its entry point is not called again. The
    // comparison is of plain text, so two spellings of one file would be mapped twice.
    if (Image* loaded = ImageForPath(canonicalPath)) {
        ++loaded->references;
        outcome.image = loaded;
        return outcome;
    }
    // Set in advance, so the early returns below need to give only a reason.
    outcome.failure = LoadFailure::NotLibrary;
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(canonicalPath, bytes)) {
        outcome.reason = "cannot read the file";
        return outcome;
    }
    Layout layout;
    outcome.reason = ReadLayout(bytes, layout);
    if (!outcome.reason.empty()) {
        return outcome;
    }

    auto image = std::make_unique<Image>();
    image->path = canonicalPath;
    image->size = layout.optional.imageSize;
    image->mappedSize = RoundUp(layout.optional.imageSize, PageBytes);
    image->entryRva = layout.optional.entryPoint;
    // Directories the file lacks are copied as zeros, and Relocate and BindImports take those as
    // nothing to do.
    std::memcpy(image->directories, layout.optional.directories, sizeof image->directories);
    // The preferred base as a hint only: never map over anything this process holds.
    const std::uint32_t preferred = layout.optional.imageBase;
    // Without MAP_FIXED the kernel may choose another address, which the comparison with
    // `preferred` detects. The pages start out writable because copying, relocating and binding
    // all write to them before Protect runs.
    void* base =
        mmap(reinterpret_cast<void*>(static_cast<std::uintptr_t>(preferred)), image->mappedSize,
             PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        outcome.reason = "no room for its " + std::to_string(image->mappedSize) + " bytes";
        return outcome;
    }
    // From here on, a return before Keep unmaps the pages.
    PendingMapping mapping(base, image->mappedSize);
    image->base = static_cast<std::uint8_t*>(base);
    const auto actual = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(base));
    if (actual != preferred && (layout.file->characteristics & FileRelocationsStripped) != 0) {
        outcome.reason = "no base relocations, and its base " + Hex(preferred, 8) + " is taken";
        return outcome;
    }
    if (image->entryRva != 0 && !image->Holds(image->entryRva, 1)) {
        outcome.reason = "its entry point lies outside the image";
        return outcome;
    }
    CopyImage(*image, bytes, layout);
    if (actual != preferred) {
        outcome.reason = Relocate(*image, actual - preferred);
        if (!outcome.reason.empty()) {
            return outcome;
        }
        // As Windows' loader does: the mapped header says where the image lies.
        std::memcpy(image->base + layout.optionalOffset + offsetof(pe::OptionalHeader32, imageBase),
                    &actual, 4);
    }
    // Every import is checked before any of the module's code runs.
    outcome.failure = BindImports(*image, outcome.reason);
    if (outcome.failure != LoadFailure::None) {
        return outcome;
    }
    // BindImports has just set this to None, so the pessimistic value is restored for the two
    // failures that can still follow.
    outcome.failure = LoadFailure::NotLibrary;
    if (!Protect(*image, layout)) {
        outcome.reason = "its sections cannot be protected";
        return outcome;
    }

    // Registered before the entry point runs: it may already look up its own resources.
    image->references = 1;
    // The address is taken before the move, which leaves `image` null.
    Image* registered = image.get();
    Registry().push_back(std::move(image));
    if (registered->entryRva != 0) {
        if (CallEntry(*registered, ReasonAttach) == 0) {
            // Windows calls the detach at once too, and unloads the library.
            CallEntry(*registered, ReasonDetach);
            // The detach call needs both the code and the record, so it comes first. Forget then
            // destroys the record, and `mapping` unmaps the pages on return.
            Forget(registered);
            outcome.reason = "its entry point refused to attach";
            return outcome;
        }
    }
    mapping.Keep();
    outcome.failure = LoadFailure::None;
    outcome.reason.clear();
    outcome.image = registered;
    return outcome;
}

void ReleaseImage(Image& image) {
    // While other references remain, nothing but the count changes.
    if (--image.references > 0) {
        return;
    }
    if (image.entryRva != 0) {
        CallEntry(image, ReasonDetach);
    }
    // The order matters: detach runs code in the pages, Unmap needs the record's base and size,
    // and Forget destroys the record. The caller's reference is invalid once the last one has been
    // released.
    Unmap(image);
    Forget(&image); // frees its icon records too
}

// Matches the base address exactly, which is what CallEntry gives the module as its instance; an
// address further inside the image finds nothing here.
Image* ImageAtBase(const void* base) {
    for (const auto& image : Registry()) {
        if (image->base == base) {
            return image.get();
        }
    }
    return nullptr;
}

Image* ImageContaining(const void* address) {
    const auto* byte = static_cast<const std::uint8_t*>(address);
    for (const auto& image : Registry()) {
        // The range is half open and runs to the mapped size, so it includes the padding after the
        // image's stated size on its last page. WriteImageWord relies on this to find the image
        // that owns a slot.
        if (byte >= image->base && byte < image->base + image->mappedSize) {
            return image.get();
        }
    }
    return nullptr;
}

Image* ImageForPath(const std::string& canonicalPath) {
    for (const auto& image : Registry()) {
        if (image->path == canonicalPath) {
            return image.get();
        }
    }
    return nullptr;
}

const std::vector<std::unique_ptr<Image>>& LoadedImages() {
    return Registry();
}

int PageProtection(const Image& image, std::uint32_t rva) {
    const std::uint32_t page = rva / PageBytes * PageBytes;
    int protection = PROT_NONE;
    for (const SectionRecord& section : image.sections) {
        // Tests whether the section and the page overlap. With pages of 0x1000 bytes, a read-only
        // section ending at 0x1200 and a writable one beginning there both touch the page at
        // 0x1000, which becomes readable and writable.
        if (section.begin < page + PageBytes && page < section.end) {
            protection |= section.protection;
        }
    }
    return protection;
}

} // namespace orvant::mvxhost::platform::mapped
