// The resources of an image mvxhost mapped: FindModuleResource over its .rsrc directory, its string
// table as LoadStringA reads it, its icons as LoadIconA hands them out, and what those handles
// show.
#include "platform/linux/pe_image.h"

#include <cstring>

namespace orvant::mvxhost::platform {
namespace {

constexpr int IconSize = 32; // LoadIconA's size: the system's SM_CXICON
constexpr std::uint32_t BitmapInfoHeaderBytes = 40;

// One entry of a directory level: the subdirectory or data entry it leads to, as an offset
// into the resource section; `found` false when the level has no such entry.
struct Step {
    bool found = false;
    bool directory = false;
    std::uint32_t offset = 0;
};

// Looks up numeric `id` in the directory at `offset`, or takes its first entry when `first`.
Step FindEntry(const mapped::Image& image, const pe::DataDirectory& resources, std::uint32_t offset,
               std::uint16_t id, bool first) {
    Step step;
    if (offset > resources.size || resources.size - offset < sizeof(pe::ResourceDirectory)) {
        return step;
    }
    pe::ResourceDirectory directory{};
    std::memcpy(&directory, image.base + resources.rva + offset, sizeof directory);
    const std::uint32_t total =
        static_cast<std::uint32_t>(directory.namedEntryCount) + directory.idEntryCount;
    const std::uint32_t entries = offset + sizeof directory;
    if (total * sizeof(pe::ResourceDirectoryEntry) > resources.size - entries) {
        return step;
    }
    // Named entries come first; only the numeric ones after them can match an id.
    const std::uint32_t from = first ? 0 : directory.namedEntryCount;
    for (std::uint32_t i = from; i < total; ++i) {
        pe::ResourceDirectoryEntry entry{};
        std::memcpy(&entry,
                    image.base + resources.rva + entries + i * sizeof(pe::ResourceDirectoryEntry),
                    sizeof entry);
        if (first || ((entry.name & pe::ResourceNameIsString) == 0 && entry.name == id)) {
            step.found = true;
            step.directory = (entry.offset & pe::ResourceEntryIsDirectory) != 0;
            step.offset = entry.offset & ~pe::ResourceEntryIsDirectory;
            return step;
        }
    }
    return step;
}

ResourceBytes FindIn(const mapped::Image& image, std::uint16_t type, std::uint16_t name,
                     std::uint16_t language) {
    const pe::DataDirectory& resources = image.directories[pe::DirectoryResource];
    if (resources.rva == 0 || !image.Holds(resources.rva, resources.size)) {
        return ResourceBytes{};
    }
    const Step byType = FindEntry(image, resources, 0, type, false);
    if (!byType.found || !byType.directory) {
        return ResourceBytes{};
    }
    const Step byName = FindEntry(image, resources, byType.offset, name, false);
    if (!byName.found || !byName.directory) {
        return ResourceBytes{};
    }
    const Step byLanguage =
        FindEntry(image, resources, byName.offset, language, language == AnyLanguage);
    if (!byLanguage.found || byLanguage.directory || byLanguage.offset > resources.size ||
        resources.size - byLanguage.offset < sizeof(pe::ResourceDataEntry)) {
        return ResourceBytes{};
    }
    pe::ResourceDataEntry data{};
    std::memcpy(&data, image.base + resources.rva + byLanguage.offset, sizeof data);
    if (!image.Holds(data.rva, data.size)) {
        return ResourceBytes{};
    }
    return ResourceBytes{image.base + data.rva, data.size};
}

// One UTF-16 unit as an 8-bit character: Latin-1 where it has one.
char Narrow(std::uint16_t unit) {
    return unit <= 0xFF ? static_cast<char>(unit) : '?';
}

std::uint16_t Read16(const std::uint8_t* bytes) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes, 2);
    return value;
}

std::uint32_t Read32(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return value;
}

// Reads the facts of icon group `id` of `image`; false when the group or its image is missing.
bool ReadIcon(const mapped::Image& image, std::uint16_t id, IconFacts& facts) {
    // GRPICONDIR: reserved, type, count; then 14-byte entries: width, height, colours,
    // reserved, planes, bits per pixel, bytes, image id.
    constexpr std::uint32_t HeaderBytes = 6;
    constexpr std::uint32_t EntryBytes = 14;
    const ResourceBytes group = FindIn(image, ResourceGroupIcon, id, AnyLanguage);
    if (group.data == nullptr || group.size < HeaderBytes) {
        return false;
    }
    const std::uint32_t count = Read16(group.data + 4);
    if (count == 0 || group.size < HeaderBytes + count * EntryBytes) {
        return false;
    }
    const std::uint8_t* chosen = group.data + HeaderBytes;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = group.data + HeaderBytes + i * EntryBytes;
        if (entry[0] == IconSize) {
            chosen = entry;
            break;
        }
    }
    const ResourceBytes picture = FindIn(image, ResourceIcon, Read16(chosen + 12), AnyLanguage);
    if (picture.data == nullptr) {
        return false;
    }
    // The group entry's figures (0 means 256), unless the image's own header says them.
    facts.width = chosen[0] != 0 ? chosen[0] : 256;
    facts.height = chosen[1] != 0 ? chosen[1] : 256;
    facts.bitsPerPixel = Read16(chosen + 6);
    if (picture.size >= BitmapInfoHeaderBytes && Read32(picture.data) >= BitmapInfoHeaderBytes) {
        facts.width = static_cast<int>(Read32(picture.data + 4));
        facts.height = static_cast<int>(Read32(picture.data + 8)) / 2; // with its mask below
        facts.bitsPerPixel = Read16(picture.data + 14);
    }
    facts.colour = facts.bitsPerPixel > 1;
    return true;
}

} // namespace

ResourceBytes FindModuleResource(ModuleHandle module, std::uint16_t type, std::uint16_t name,
                                 std::uint16_t language) {
    const mapped::Image* image = mapped::ImageAtBase(module);
    return image != nullptr ? FindIn(*image, type, name, language) : ResourceBytes{};
}

int LoadText(ModuleHandle module, std::uint32_t id, char* buffer, int size) {
    return mapped::LoadStringFor(module, id, buffer, size);
}

bool DescribeIcon(IconHandle icon, IconFacts& facts) {
    // Only a handle this host gave out is read: it is one of the images' records.
    for (const auto& image : mapped::LoadedImages()) {
        for (const auto& record : image->icons) {
            if (record.get() == icon) {
                facts = record->facts;
                return true;
            }
        }
    }
    return false;
}

namespace mapped {

int LoadStringFor(const void* instance, std::uint32_t id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    // Block id / 16 + 1 holds sixteen counted UTF-16 strings, text id % 16 among them; as
    // Windows does, only the id's low 16 bits count.
    id &= 0xFFFFu;
    const Image* image = ImageAtBase(instance);
    ResourceBytes block;
    if (image != nullptr) {
        block =
            FindIn(*image, ResourceString, static_cast<std::uint16_t>(id / 16 + 1), AnyLanguage);
    }
    std::uint32_t at = 0;
    std::uint32_t length = 0;
    bool present = block.data != nullptr;
    for (std::uint32_t index = 0; present && index <= id % 16; ++index) {
        if (block.size < 2 || at > block.size - 2) {
            present = false;
            break;
        }
        length = Read16(block.data + at);
        at += 2;
        if (index < id % 16) {
            at += 2 * length;
        }
    }
    if (!present || length > (block.size - at) / 2) {
        length = 0;
    }
    int copied = 0;
    while (copied < size - 1 && static_cast<std::uint32_t>(copied) < length) {
        buffer[copied] = Narrow(Read16(block.data + at + 2 * copied));
        ++copied;
    }
    buffer[copied] = '\0';
    return copied;
}

IconHandle LoadIconFor(const void* instance, const char* name) {
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    Image* image = ImageAtBase(instance);
    if (image == nullptr || id > 0xFFFF) {
        return nullptr; // no such module, or a name by string, which this host does not look up
    }
    for (const auto& record : image->icons) {
        if (record->groupId == id) {
            return record.get();
        }
    }
    auto record = std::make_unique<IconRecord>();
    record->groupId = static_cast<std::uint16_t>(id);
    if (!ReadIcon(*image, record->groupId, record->facts)) {
        return nullptr;
    }
    image->icons.push_back(std::move(record));
    return image->icons.back().get();
}

} // namespace mapped
} // namespace orvant::mvxhost::platform
