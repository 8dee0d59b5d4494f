/*
 * Prints what a movement module tells about itself: its catalogue, its version block and its
 * property sheet. runInfo loads the module and runs the three printers in that order, creating a
 * definition just before the sheet, which is the one part that needs it. The sheet comes from
 * readSheetRows, and each row is joined with its current value and a description of its type. A
 * missing icon or version block is reported as none and the command goes on, while a module that
 * does not load or gives no definition ends it with a UsageError.
 */
#include "info_command.h"

#include <cstdio>
#include <cstring>

#include <windows.h>

#include "../../contract/exports.h"
#include "../../contract/prop_value.h"
#include "../../contract/property_table.h"
#include "../../contract/resources.h"
#include "../host/module.h"
#include "../host/prop_value.h"
#include "../host/version_block.h"
#include "../usage_error.h"
#include "sheet_rows.h"

namespace commands {
namespace {

namespace props = contract::props;

// Reads the identifier from its lowest byte up, so 0x44434241 gives "ABCD". Bytes outside
// printable ASCII become dots, which keeps the text at four characters: 0x00434241 gives "ABC.".
std::string fourCharacters(std::uint32_t identifier) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((identifier >> (8 * i)) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '.';
    }
    return text;
}

std::string versionNumber(DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
           std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

void printCatalogue(const host::Module& module) {
    const std::int32_t count = module.getNumberOfMvts();
    std::printf("Movements: %d\n", count);
    // The count is printed as the module reports it, but at most 16 entries are listed, so that a
    // wildly wrong count cannot flood the output.
    for (std::int32_t index = 0; index < count && index < 16; ++index) {
        // Zeroed, so that a module that writes nothing leaves an empty name to print.
        char name[256] = {};
        module.getMvtName(index, name, sizeof name);
        const std::uint32_t identifier = module.getMvtId(index);
        std::printf("  %d: \"%s\", identifier 0x%08X \"%s\"\n", index, name, identifier,
                    fourCharacters(identifier).c_str());
        HICON icon = module.getMvtIcon(index);
        ICONINFO iconInfo{};
        // The null test comes first, so GetIconInfo is asked about real handles only. When it
        // succeeds it creates bitmaps that belong to the caller, which is why the end of the loop
        // body deletes them.
        if (icon == nullptr || !GetIconInfo(icon, &iconInfo)) {
            std::printf("     icon: none\n");
            continue;
        }
        BITMAP bitmap{};
        GetObjectA(iconInfo.hbmColor != nullptr ? iconInfo.hbmColor : iconInfo.hbmMask,
                   sizeof bitmap, &bitmap);
        // A fallback for when the icon group is absent or too short; the bitmap's depth may be
        // that of the display instead of the stored image.
        int depth = bitmap.bmBitsPixel;
        // The depth the module stores, from its icon group.
        HRSRC group = FindResourceA(module.handle(), MAKEINTRESOURCEA(contract::IconGroupId),
                                    MAKEINTRESOURCEA(14));
        const auto* groupBytes = group != nullptr ? static_cast<const std::uint8_t*>(LockResource(
                                                        LoadResource(module.handle(), group)))
                                                  : nullptr;
        // A group is a 6-byte header followed by 14-byte entries, so 20 bytes are needed for one
        // entry. The bit count lies 6 bytes into the entry, at offset 12, and the first entry
        // alone is read.
        if (groupBytes != nullptr && SizeofResource(module.handle(), group) >= 20) {
            std::uint16_t bitCount;
            std::memcpy(&bitCount, groupBytes + 6 + 6, 2);
            depth = bitCount;
        }
        // An icon without a colour bitmap keeps its two masks stacked in one bitmap of double
        // height, so a height of 64 means an icon of 32.
        std::printf("     icon: %ld x %ld pixels, %d bits per pixel\n", bitmap.bmWidth,
                    iconInfo.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2, depth);
        if (iconInfo.hbmColor != nullptr) {
            DeleteObject(iconInfo.hbmColor);
        }
        if (iconInfo.hbmMask != nullptr) {
            DeleteObject(iconInfo.hbmMask);
        }
    }
}

void printVersion(const host::Module& module) {
    host::VersionBlock version;
    std::string error;
    std::printf("Version block:\n");
    if (!version.read(module.windowsPath(), error)) {
        std::printf("  none (%s)\n", error.c_str());
        return;
    }
    const VS_FIXEDFILEINFO& fixed = version.fixed();
    std::printf("  file version %s, product version %s\n",
                versionNumber(fixed.dwFileVersionMS, fixed.dwFileVersionLS).c_str(),
                versionNumber(fixed.dwProductVersionMS, fixed.dwProductVersionLS).c_str());
    std::printf("  file flags 0x%lX (mask 0x%lX), OS 0x%lX, type %lu, subtype %lu, date %lu.%lu\n",
                fixed.dwFileFlags, fixed.dwFileFlagsMask, fixed.dwFileOS, fixed.dwFileType,
                fixed.dwFileSubtype, fixed.dwFileDateMS, fixed.dwFileDateLS);
    const std::uint32_t translation = version.translation();
    char block[16];
    // The string table's name is the language, from the low word, then the code page, from the
    // high word, each as four hex digits: 0x04B00409 gives "040904b0".
    std::snprintf(block, sizeof block, "%04x%04x", translation & 0xFFFF, translation >> 16);
    std::printf("  translation 0x%04X, 0x%04X; strings \"%s\":\n", translation & 0xFFFF,
                translation >> 16, block);
    for (const contract::VersionString& entry : contract::VersionStrings) {
        std::string value;
        // A string the block lacks is passed over without a line.
        if (version.text(block, entry.key, value)) {
            std::printf("    %s: \"%s\"\n", entry.key, value.c_str());
        }
    }
}

// A check box keeps its state in the property check, so it never asks for a value object. For
// other rows the value object must be deleted after its text or number has been taken out; the
// early return has none to delete.
std::string currentValue(const host::Definition& definition, const SheetRow& row) {
    if (row.type == props::TypeCheckBox) {
        return definition.propertyCheck(row.propId) != 0 ? "on" : "off";
    }
    host::PropValue value(definition.propertyValue(row.propId));
    if (!value) {
        return "(none)";
    }
    std::string text;
    if (value.classId() == contract::value::PropDataClassId) {
        text = "\"" + value.dataText() + "\"";
    } else {
        const std::int32_t number = value.dwordValue();
        text = std::to_string(number);
        // The number is an index into the row's items, so 1 with the items Stop and Bounce shows
        // "1 (Bounce)". An index outside the list is shown as the bare number.
        if (row.type == props::TypeList && number >= 0 &&
            static_cast<std::size_t>(number) < row.items.size()) {
            text += " (" + row.items[static_cast<std::size_t>(number)] + ")";
        }
    }
    value.deleteObject();
    return text;
}

// List items carry their index, which is the number currentValue shows: "list: 0 Stop | 1 Bounce".
std::string typeText(const SheetRow& row) {
    switch (row.type) {
    case props::TypeCheckBox:
        return "check box";
    case props::TypeNumber:
        return row.hasRange
                   ? "number, " + std::to_string(row.minimum) + " to " + std::to_string(row.maximum)
                   : "number";
    case props::TypeList: {
        std::string text = "list:";
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            text += (i == 0 ? " " : " | ") + std::to_string(i) + " " + row.items[i];
        }
        return text;
    }
    case props::TypeText:
        return "text, read-only";
    default:
        return "type " + std::to_string(row.type);
    }
}

void printSheet(const host::Definition& definition) {
    const std::vector<SheetRow> rows = readSheetRows(definition);
    std::printf("Property sheet (%u rows):\n", static_cast<unsigned>(rows.size()));
    for (const SheetRow& row : rows) {
        // A folder is a heading without a value, so it skips the value and type columns.
        if (row.type == props::TypeFolder) {
            std::printf("  %s\n", row.name.c_str());
            if (!row.info.empty()) {
                std::printf("    (%s)\n", row.info.c_str());
            }
            continue;
        }
        std::printf("    %-22s = %-14s [%s]\n", row.name.c_str(),
                    currentValue(definition, row).c_str(), typeText(row).c_str());
        if (!row.info.empty()) {
            std::printf("      %s\n", row.info.c_str());
        }
    }
}

} // namespace

int runInfo(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw UsageError("info takes one argument, the module path");
    }
    host::Module module;
    std::string error;
    if (!module.load(args[0], error)) {
        throw UsageError(error);
    }
    std::printf("Module: %s\n", module.windowsPath().c_str());
    printCatalogue(module);
    printVersion(module);
    // Declared after the module, so it is destroyed first, while the module's code is still
    // loaded.
    host::Owned<host::Definition> definition(
        host::Definition(module.createMvt(module.getMvtId(0))));
    if (!definition) {
        throw UsageError("the module gives no definition for its movement 0 (CreateMvt gave null)");
    }
    printSheet(*definition);
    std::fflush(stdout);
    return 0;
}

} // namespace commands
