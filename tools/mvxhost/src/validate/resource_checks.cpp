// Checks of the module's texts, icon and version block.
#include "contract/property_table.h"
#include "contract/resources.h"
#include "platform/loaded_module.h"
#include "platform/version_block.h"
#include "validate/areas.h"

#include <cstring>
#include <vector>

namespace orvant::mvxhost::validate {
namespace {

// Reads the loaded module's string table, icon and version resources and compares them with the
// contract's constants. Each of the three checks works from the module handle in the context and
// needs nothing from the other two. Text contents come from LoadText, which returns an empty
// string when the length is zero or negative, while lookups by language go through InLanguage.
// Within a check, a missing or short resource ends it early where later reads depend on those
// bytes.
std::string LoadText(platform::ModuleHandle module, std::uint32_t id) {
    char buffer[512] = {};
    const int length = platform::LoadText(module, id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Names the language in the lookup, which LoadText has no argument for, so the text check uses
// both: one for the wording, the other for the language.
platform::ResourceBytes InLanguage(platform::ModuleHandle module, std::uint16_t type,
                                   std::uint16_t name) {
    return platform::FindModuleResource(module, type, name, contract::ResourceLanguage);
}

} // namespace

void CheckResources(Suite& suite, const Context& context) {
    const platform::ModuleHandle module = context.module.Handle();

    suite.Run("the name and the property texts, in U.S. English", [&](Check& c) {
        c.Equal("text 1000", LoadText(module, contract::MovementNameTextId),
                std::string(contract::MovementName));
        // The ids are gathered so that the language check below covers the movement name as well
        // as the property texts.
        std::vector<std::uint32_t> ids{static_cast<std::uint32_t>(contract::MovementNameTextId)};
        for (const contract::props::Text& text : contract::props::Texts) {
            const std::string loaded = LoadText(module, text.id);
            // A null text means the contract table gives no wording for this id, so the check asks
            // for some text, whatever it says.
            if (text.text == nullptr) {
                c.Expect(!loaded.empty(), "text " + std::to_string(text.id) + " is empty");
            } else {
                c.Equal("text " + std::to_string(text.id), loaded, std::string(text.text));
            }
            ids.push_back(text.id);
        }
        for (std::uint32_t id : ids) {
            // Windows stores strings in blocks of sixteen, numbered from 1, and the block is the
            // unit that has a language: text 1000 gives 1000 / 16 + 1 = 63. Ids in the same block
            // repeat the lookup, which lets the failure name the text.
            const auto block = static_cast<std::uint16_t>(id / 16 + 1);
            c.Expect(InLanguage(module, platform::ResourceString, block).data != nullptr,
                     "the string block of text " + std::to_string(id) +
                         " is not in language 0x0409");
        }
    });

    suite.Run("icon group 101: one 32 x 32 image of 256 colours, 2216 bytes", [&](Check& c) {
        const platform::ResourceBytes group =
            InLanguage(module, platform::ResourceGroupIcon, contract::IconGroupId);
        if (!c.Expect(group.data != nullptr, "no icon group 101 in language 0x0409")) {
            return;
        }
        const std::uint8_t* bytes = group.data;
        // Six bytes of header and fourteen for the first entry. This bound covers the reads below,
        // the last of which ends at byte 6 + 12 + 2 = 20.
        if (!c.Expect(group.size >= 6 + 14, "the icon group is too short")) {
            return;
        }
        std::uint16_t count = 0;
        std::memcpy(&count, bytes + 4, 2);
        c.Equal("images", static_cast<std::int32_t>(count), 1);
        const std::uint8_t* entry = bytes + 6;
        std::uint16_t bitCount = 0;
        std::uint32_t imageBytes = 0;
        std::uint16_t imageId = 0;
        std::memcpy(&bitCount, entry + 6, 2);
        std::memcpy(&imageBytes, entry + 8, 4);
        std::memcpy(&imageId, entry + 12, 2);
        c.Equal("width", static_cast<std::int32_t>(entry[0]), contract::IconSize);
        c.Equal("height", static_cast<std::int32_t>(entry[1]), contract::IconSize);
        c.Equal("bits per pixel", static_cast<std::int32_t>(bitCount), contract::IconBitsPerPixel);
        c.Equal("bytes", imageBytes, contract::IconImageBytes);
        c.Equal("image id", static_cast<std::int32_t>(imageId), contract::IconImageId);
        // The lookup uses the id that the group names, not the contract's, so a wrong id is
        // reported above and the image it points to is still examined.
        const platform::ResourceBytes image = InLanguage(module, platform::ResourceIcon, imageId);
        if (c.Expect(image.data != nullptr, "no icon image in language 0x0409")) {
            c.Equal("image resource bytes", image.size, contract::IconImageBytes);
        }
    });

    suite.Run("the version block", [&](Check& c) {
        c.Expect(InLanguage(module, platform::ResourceVersion, contract::VersionResourceId).data !=
                     nullptr,
                 "no version resource 1 in language 0x0409");
        platform::VersionBlock version;
        const Refusal refused = version.Read(module, context.module.Path());
        // The fields below are meaningful once Read has succeeded, so a refusal ends the check
        // with its reason.
        if (!c.Expect(!refused, refused ? refused->what() : "")) {
            return;
        }
        const platform::FixedFileInfo& fixed = version.Fixed();
        c.Equal("file version high", static_cast<std::uint32_t>(fixed.fileVersionMs),
                contract::FileVersionMs);
        c.Equal("file version low", static_cast<std::uint32_t>(fixed.fileVersionLs),
                contract::FileVersionLs);
        c.Equal("product version high", static_cast<std::uint32_t>(fixed.productVersionMs),
                contract::FileVersionMs);
        c.Equal("product version low", static_cast<std::uint32_t>(fixed.productVersionLs),
                contract::FileVersionLs);
        c.Equal("flags mask", static_cast<std::uint32_t>(fixed.fileFlagsMask),
                contract::FileFlagsMask);
        c.Equal("flags", static_cast<std::uint32_t>(fixed.fileFlags), contract::FileFlags);
        c.Equal("OS", static_cast<std::uint32_t>(fixed.fileOs), contract::FileOs);
        c.Equal("type", static_cast<std::uint32_t>(fixed.fileType), contract::FileType);
        c.Equal("subtype", static_cast<std::uint32_t>(fixed.fileSubtype), contract::FileSubtype);
        // The two halves are joined by OR, which is zero only if both are zero.
        c.Equal("date", static_cast<std::uint32_t>(fixed.fileDateMs | fixed.fileDateLs), 0u);
        // The shift binds tighter than the OR, so the language is the low word and the code page
        // the high word: 0x040c and 0x04b0 would give 0x04b0040c.
        c.Equal("translation", version.Translation(),
                static_cast<std::uint32_t>(contract::VersionTranslationLanguage) |
                    static_cast<std::uint32_t>(contract::VersionTranslationCodePage) << 16);
        for (const contract::VersionString& entry : contract::VersionStrings) {
            std::string value;
            const bool present = version.Text(contract::VersionStringBlock, entry.key, value);
            // A missing string is skipped and does not end the check, so the remaining ones are
            // still compared.
            if (!c.Expect(present, std::string("no \"") + entry.key + "\" in block 040c04b0")) {
                continue;
            }
            if (entry.value != nullptr) {
                c.Equal(entry.key, value, std::string(entry.value));
            } else {
                c.Expect(!value.empty(), std::string("\"") + entry.key + "\" is empty");
            }
        }
    });
}

} // namespace orvant::mvxhost::validate
