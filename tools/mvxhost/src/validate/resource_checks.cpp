#include <cstring>
#include <vector>

#include <windows.h>

#include "contract/property_table.h"
#include "contract/resources.h"
#include "host/version_block.h"
#include "validate/areas.h"

namespace validate {
namespace {

std::string loadText(HMODULE module, std::uint32_t id) {
    char buffer[512] = {};
    const int length = LoadStringA(module, id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool inLanguage(HMODULE module, LPCSTR type, LPCSTR name) {
    return FindResourceExA(module, type, name, contract::ResourceLanguage) != nullptr;
}

} // namespace

void checkResources(Suite& suite, const Context& context) {
    const HMODULE module = context.module.handle();

    suite.run("the name and the property texts, in U.S. English", [&](Check& c) {
        c.equal("text 1000", loadText(module, contract::MovementNameTextId),
                std::string(contract::MovementName));
        std::vector<std::uint32_t> ids{static_cast<std::uint32_t>(contract::MovementNameTextId)};
        for (const contract::props::Text& text : contract::props::Texts) {
            const std::string loaded = loadText(module, text.id);
            if (text.text == nullptr) {
                c.expect(!loaded.empty(), "text " + std::to_string(text.id) + " is empty");
            } else {
                c.equal("text " + std::to_string(text.id), loaded, std::string(text.text));
            }
            ids.push_back(text.id);
        }
        for (std::uint32_t id : ids) {
            const std::uint32_t block = id / 16 + 1;
            c.expect(inLanguage(module, MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(block)),
                     "the string block of text " + std::to_string(id) +
                         " is not in language 0x0409");
        }
    });

    suite.run("icon group 101: one 32 x 32 image of 256 colours, 2216 bytes", [&](Check& c) {
        HRSRC group =
            FindResourceExA(module, MAKEINTRESOURCEA(14), MAKEINTRESOURCEA(contract::IconGroupId),
                            contract::ResourceLanguage);
        if (!c.expect(group != nullptr, "no icon group 101 in language 0x0409")) {
            return;
        }
        const auto* bytes =
            static_cast<const std::uint8_t*>(LockResource(LoadResource(module, group)));
        const DWORD size = SizeofResource(module, group);
        if (!c.expect(bytes != nullptr && size >= 6 + 14, "the icon group is too short")) {
            return;
        }
        std::uint16_t count;
        std::memcpy(&count, bytes + 4, 2);
        c.equal("images", static_cast<std::int32_t>(count), 1);
        const std::uint8_t* entry = bytes + 6;
        std::uint16_t bitCount;
        std::uint32_t imageBytes;
        std::uint16_t imageId;
        std::memcpy(&bitCount, entry + 6, 2);
        std::memcpy(&imageBytes, entry + 8, 4);
        std::memcpy(&imageId, entry + 12, 2);
        c.equal("width", static_cast<std::int32_t>(entry[0]), contract::IconSize);
        c.equal("height", static_cast<std::int32_t>(entry[1]), contract::IconSize);
        c.equal("bits per pixel", static_cast<std::int32_t>(bitCount), contract::IconBitsPerPixel);
        c.equal("bytes", imageBytes, contract::IconImageBytes);
        c.equal("image id", static_cast<std::int32_t>(imageId), contract::IconImageId);
        HRSRC image = FindResourceExA(module, MAKEINTRESOURCEA(3), MAKEINTRESOURCEA(imageId),
                                      contract::ResourceLanguage);
        if (c.expect(image != nullptr, "no icon image in language 0x0409")) {
            c.equal("image resource bytes",
                    static_cast<std::uint32_t>(SizeofResource(module, image)),
                    contract::IconImageBytes);
        }
    });

    suite.run("the version block", [&](Check& c) {
        c.expect(
            inLanguage(module, MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(contract::VersionResourceId)),
            "no version resource 1 in language 0x0409");
        host::VersionBlock version;
        std::string error;
        if (!c.expect(version.read(context.module.windowsPath(), error), error)) {
            return;
        }
        const VS_FIXEDFILEINFO& fixed = version.fixed();
        c.equal("file version high", static_cast<std::uint32_t>(fixed.dwFileVersionMS),
                contract::FileVersionMs);
        c.equal("file version low", static_cast<std::uint32_t>(fixed.dwFileVersionLS),
                contract::FileVersionLs);
        c.equal("product version high", static_cast<std::uint32_t>(fixed.dwProductVersionMS),
                contract::FileVersionMs);
        c.equal("product version low", static_cast<std::uint32_t>(fixed.dwProductVersionLS),
                contract::FileVersionLs);
        c.equal("flags mask", static_cast<std::uint32_t>(fixed.dwFileFlagsMask),
                contract::FileFlagsMask);
        c.equal("flags", static_cast<std::uint32_t>(fixed.dwFileFlags), contract::FileFlags);
        c.equal("OS", static_cast<std::uint32_t>(fixed.dwFileOS), contract::FileOs);
        c.equal("type", static_cast<std::uint32_t>(fixed.dwFileType), contract::FileType);
        c.equal("subtype", static_cast<std::uint32_t>(fixed.dwFileSubtype), contract::FileSubtype);
        c.equal("date", static_cast<std::uint32_t>(fixed.dwFileDateMS | fixed.dwFileDateLS), 0u);
        c.equal("translation", version.translation(),
                static_cast<std::uint32_t>(contract::VersionTranslationLanguage) |
                    static_cast<std::uint32_t>(contract::VersionTranslationCodePage) << 16);
        for (const contract::VersionString& entry : contract::VersionStrings) {
            std::string value;
            const bool present = version.text(contract::VersionStringBlock, entry.key, value);
            if (!c.expect(present, std::string("no \"") + entry.key + "\" in block 040c04b0")) {
                continue;
            }
            if (entry.value != nullptr) {
                c.equal(entry.key, value, std::string(entry.value));
            } else {
                c.expect(!value.empty(), std::string("\"") + entry.key + "\" is empty");
            }
        }
    });
}

} // namespace validate
