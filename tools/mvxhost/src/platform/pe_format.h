/*
 * Lays out a 32-bit PE image as packed structs, with the constants their fields are tested against
 * and two small helpers for walking a mapped image. A walk starts at NtHeaders, which tests two
 * signatures and returns the headers inside the image; a data directory from them gives an RVA,
 * and AtRva turns that into a typed pointer. Nothing is copied, so such pointers last only as long
 * as the mapping, and the range of an RVA is for the caller to check.
 */
#pragma once
// The parts of a 32-bit PE image that mvxhost reads itself, laid out as the file and the loaded
// image hold them (little-endian, no padding). Offsets inside an image are RVAs: bytes from its
// base.

#include <cstdint>

namespace orvant::mvxhost::platform::pe {

// Multi-byte values are little-endian: the file's bytes 4D 5A read as 0x5A4D.
constexpr std::uint16_t DosMagic = 0x5A4D;        // "MZ"
constexpr std::uint32_t NtSignature = 0x00004550; // "PE\0\0"
constexpr std::uint16_t MachineI386 = 0x014C;
constexpr std::uint16_t Optional32Magic = 0x010B;
constexpr std::uint16_t CharacteristicDll = 0x2000;

// Indexes into OptionalHeader32::directories. An image may declare fewer than sixteen in
// directoryCount, and an index at or above that count has no entry.
constexpr int DirectoryExport = 0;
constexpr int DirectoryImport = 1;
constexpr int DirectoryResource = 2;
constexpr int DirectoryBaseRelocation = 5;
constexpr int DirectoryCount = 16;

constexpr std::uint32_t SectionExecute = 0x20000000;
constexpr std::uint32_t SectionRead = 0x40000000;
constexpr std::uint32_t SectionWrite = 0x80000000;
constexpr std::uint32_t SectionUninitialised = 0x00000080;

// A relocation entry keeps its type in the top 4 bits and an offset within the page in the low 12:
// 0x3010 is HighLow at offset 0x10. Absolute entries are padding and change nothing.
constexpr std::uint16_t RelocationAbsolute = 0;
constexpr std::uint16_t RelocationHighLow = 3;

// With this bit set in a lookup entry, the low 16 bits are the ordinal: 0x80000011 imports ordinal
// 17. Without it the entry is the RVA of a hint and a name.
constexpr std::uint32_t ImportByOrdinal = 0x80000000;
// The same bit marks two different fields of a resource entry. It must be masked off before the
// rest is used as an offset, which counts from the start of the resource directory, not from the
// image base.
constexpr std::uint32_t ResourceNameIsString = 0x80000000;
constexpr std::uint32_t ResourceEntryIsDirectory = 0x80000000;

#pragma pack(push, 1)
struct DosHeader {
    std::uint16_t magic;
    std::uint8_t unused[58];
    // At byte 60, after 2 + 58 bytes; counted from the start of the image.
    std::int32_t ntHeaderOffset;
};

struct FileHeader {
    std::uint16_t machine;
    std::uint16_t sectionCount;
    std::uint32_t timeStamp;
    std::uint32_t symbolTable;
    std::uint32_t symbolCount;
    // The section table starts this many bytes after the optional header's start, so it is found
    // by this field and not by sizeof.
    std::uint16_t optionalHeaderSize;
    std::uint16_t characteristics;
};

struct DataDirectory {
    std::uint32_t rva;
    std::uint32_t size;
};

struct OptionalHeader32 {
    std::uint16_t magic;
    std::uint8_t linkerMajor;
    std::uint8_t linkerMinor;
    std::uint32_t codeSize;
    std::uint32_t initialisedDataSize;
    std::uint32_t uninitialisedDataSize;
    std::uint32_t entryPoint;
    std::uint32_t codeBase;
    std::uint32_t dataBase;
    std::uint32_t imageBase;
    std::uint32_t sectionAlignment;
    std::uint32_t fileAlignment;
    std::uint16_t osMajor;
    std::uint16_t osMinor;
    std::uint16_t imageMajor;
    std::uint16_t imageMinor;
    std::uint16_t subsystemMajor;
    std::uint16_t subsystemMinor;
    std::uint32_t win32Version;
    std::uint32_t imageSize;
    std::uint32_t headersSize;
    std::uint32_t checksum;
    std::uint16_t subsystem;
    std::uint16_t dllCharacteristics;
    std::uint32_t stackReserve;
    std::uint32_t stackCommit;
    std::uint32_t heapReserve;
    std::uint32_t heapCommit;
    std::uint32_t loaderFlags;
    std::uint32_t directoryCount;
    DataDirectory directories[DirectoryCount];
};

struct NtHeaders32 {
    std::uint32_t signature;
    FileHeader file;
    OptionalHeader32 optional;
};

struct SectionHeader {
    char name[8];
    // Where this exceeds rawSize, the rest of the section is zeros in memory and has no bytes in
    // the file.
    std::uint32_t virtualSize;
    std::uint32_t rva;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
    std::uint32_t relocationsOffset;
    std::uint32_t lineNumbersOffset;
    std::uint16_t relocationCount;
    std::uint16_t lineNumberCount;
    std::uint32_t characteristics;
};

struct ExportDirectory {
    std::uint32_t characteristics;
    std::uint32_t timeStamp;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t nameRva;
    std::uint32_t ordinalBase;
    std::uint32_t functionCount;
    std::uint32_t nameCount;
    std::uint32_t functionsRva;
    std::uint32_t namesRva;
    // Parallel to the names table: 16-bit indexes into the functions table, without ordinalBase.
    // With a base of 5, index 2 is ordinal 7.
    std::uint32_t nameOrdinalsRva;
};

// Descriptors stand in an array that ends with a zeroed one; no count is stored.
struct ImportDescriptor {
    std::uint32_t namesRva; // the lookup table ("original first thunk"); 0: use slotsRva
    std::uint32_t timeStamp;
    std::uint32_t forwarderChain;
    std::uint32_t dllNameRva;
    std::uint32_t slotsRva; // the import address table ("first thunk")
};

struct BaseRelocationBlock {
    std::uint32_t pageRva;
    // A block of 12 bytes holds (12 - 8) / 2 = 2 entries.
    std::uint32_t blockSize; // with this header; 16-bit entries follow
};

struct ResourceDirectory {
    std::uint32_t characteristics;
    std::uint32_t timeStamp;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint16_t namedEntryCount;
    std::uint16_t idEntryCount;
};

struct ResourceDirectoryEntry {
    std::uint32_t name;   // an id, or ResourceNameIsString | offset of a counted UTF-16 name
    std::uint32_t offset; // ResourceEntryIsDirectory | offset of a directory, or of a data entry
};

struct ResourceDataEntry {
    // A true RVA, unlike the offsets in the directory entries that lead here.
    std::uint32_t rva;
    std::uint32_t size;
    std::uint32_t codePage;
    std::uint32_t reserved;
};
#pragma pack(pop)

static_assert(sizeof(DosHeader) == 64, "DOS header");
static_assert(sizeof(FileHeader) == 20, "file header");
static_assert(sizeof(OptionalHeader32) == 224, "32-bit optional header");
static_assert(sizeof(SectionHeader) == 40, "section header");
static_assert(sizeof(ExportDirectory) == 40, "export directory");
static_assert(sizeof(ImportDescriptor) == 20, "import descriptor");
static_assert(sizeof(ResourceDirectory) == 16, "resource directory");
static_assert(sizeof(ResourceDataEntry) == 16, "resource data entry");

// The NT headers of an image mapped at `base`, or null when it has none.
inline const NtHeaders32* NtHeaders(const void* base) {
    const auto* bytes = static_cast<const std::uint8_t*>(base);
    const auto* dos = reinterpret_cast<const DosHeader*>(bytes);
    if (dos->magic != DosMagic) {
        return nullptr;
    }
    const auto* nt = reinterpret_cast<const NtHeaders32*>(bytes + dos->ntHeaderOffset);
    // Only the signatures are tested; machine and optional magic are left to the caller.
    return nt->signature == NtSignature ? nt : nullptr;
}

template <typename T>
T* AtRva(void* base, std::uint32_t rva) {
    return reinterpret_cast<T*>(static_cast<std::uint8_t*>(base) + rva);
}
template <typename T>
const T* AtRva(const void* base, std::uint32_t rva) {
    return reinterpret_cast<const T*>(static_cast<const std::uint8_t*>(base) + rva);
}

} // namespace orvant::mvxhost::platform::pe
