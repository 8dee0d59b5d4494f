#!/usr/bin/python3
"""Checks what the host reads from the built module file without running it: machine and
file kind, exports, imports, and every resource (strings, icon, version block).

Usage: check_module_file.py MODULE RESOURCES_DIR

RESOURCES_DIR holds product.h (the company, copyright and e-mail texts) and icon/circular.ico.
Prints one line per check and a closing "N passed, N failed"; exits 1 when any check fails.
Needs Debian's python3-pefile, so run it with /usr/bin/python3.
"""

import os
import re
import struct
import sys
from pathlib import Path

import pefile

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from checklist import expect, run, unreadable  # noqa: E402

MACHINE_I386 = 0x14C
IMAGE_FILE_DLL = 0x2000
PE32_MAGIC = 0x10B
US_ENGLISH = 0x0409

RT_ICON = 3
RT_STRING = 6
RT_GROUP_ICON = 14
RT_VERSION = 16

MODULE_FILE = "orvant-circular.mvx"
ICON_GROUP = 101
ICON_IMAGE = 1
ICON_IMAGE_BYTES = 2216

EXPORTS = {
    2: "GetNumberOfMvts",
    3: "GetMvtName",
    4: "GetMvtID",
    5: "GetMvtIcon",
    6: "CreateMvt",
}
USER32_IMPORTS = {"LoadStringA", "LoadIconA"}
# The C runtime functions the movement relies on, each present in the msvcrt.dll of every
# Windows the host runs on; anything else would be a new dependency. memset zero-fills a property
# value's buffer that the host asks for without bytes.
MSVCRT_IMPORTS = {"sin", "cos", "strlen", "memcpy", "memcmp", "memset", "malloc", "free"}

# The oldest 32-bit Windows the host runs on loads nothing that asks for a later version.
WINDOWS_VERSION = (5, 1)
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
# DYNAMIC_BASE (0x40, may be loaded anywhere), NX_COMPAT (0x100), NO_SEH (0x400: the module
# installs no exception handler); nothing that needs a load-config directory, such as guard checks.
DLL_CHARACTERISTICS = 0x0540
IMAGE_FILE_RELOCS_STRIPPED = 0x0001


class FromProduct:
    """An expected text that product.h defines, so that it is written in one place."""

    def __init__(self, macro):
        self.macro = macro

    def text(self, product):
        return product[self.macro]


def expected_text(value, product):
    return value.text(product) if isinstance(value, FromProduct) else value


STRINGS = {
    1000: "Circular movement",
    1001: "Move at Start",
    1002: "Initially moving at start of frame.",
    1003: "Angular Velocity",
    1004: "Rotational speed of the object. Negative values reverse the direction",
    1005: "Starting Angle",
    1006: "Initial starting angle of the movement.",
    1007: "Centre X",
    1008: "Central x co-ordinate of movement.",
    1009: "Centre Y",
    1010: "Central y co-ordinate of movement.",
    1011: "Spiral Velocity",
    1012: "Rate of spiraling, use zero for no spiral.",
    1013: "Minimum Spiral Radius",
    1014: "Minimum size of the spiral's radius.",
    1015: "Maximum Spiral Radius",
    1016: "Maximum size of the spiral's radius.",
    1017: "On Completion",
    1018: "Action to take when spiral reaches the minimum or maximum radius.",
    1019: "Stop",
    1020: "Reset",
    1021: "Reverse spiral velocity",
    1022: "Reverse movement",
    1023: "Radius",
    1024: "Radius of the circle in pixels.",
    1100: "Author",
    1101: FromProduct("PRODUCT_AUTHOR_EMAIL"),
    1103: "Version",
    1104: "Released 18th June 2006",
    2000: "Circular Properties",
    2001: "Properties relating to the circular movement component.",
    2002: "Spiral Properties (Optional)",
    2003: "Properties relating to the spiral movement component if required.",
    2004: "General Properties",
    2005: "Properties relating to the movement.",
    2006: "About",
}

VERSION_STRINGS = [
    ("Comments", "Version 0.9 Beta"),
    ("CompanyName", FromProduct("PRODUCT_COMPANY")),
    ("FileDescription", "Circular movement"),
    ("FileVersion", "1, 0, 0, 1"),
    ("InternalName", "Circular movement"),
    ("LegalCopyright", FromProduct("PRODUCT_COPYRIGHT")),
    ("LegalTrademarks", ""),
    ("OriginalFilename", MODULE_FILE),
    ("PrivateBuild", ""),
    ("ProductName", "Circular movement"),
    ("ProductVersion", "1, 0, 0, 1"),
    ("SpecialBuild", "00000001"),
]

# VS_FIXEDFILEINFO after its signature: field name and value, in file order.
FIXED_FILE_INFO = [
    ("StrucVersion", 0x00010000),
    ("FileVersionMS", 0x00010000),  # 1.0
    ("FileVersionLS", 0x00000001),  # .0.1
    ("ProductVersionMS", 0x00010000),
    ("ProductVersionLS", 0x00000001),
    ("FileFlagsMask", 0x3F),
    ("FileFlags", 0x20),  # VS_FF_SPECIALBUILD
    ("FileOS", 0x40004),  # VOS_NT_WINDOWS32
    ("FileType", 2),  # VFT_DLL
    ("FileSubtype", 0),
    ("FileDateMS", 0),
    ("FileDateLS", 0),
]
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD


def expect_equal(actual, expected, what):
    expect(actual == expected, f"{what} is {actual!r}, expected {expected!r}")


def read_product_texts(resources_dir):
    """The quoted #define values of product.h, by name."""
    with open(os.path.join(resources_dir, "product.h"), encoding="utf-8") as header:
        source = header.read()
    texts = {}
    for name, quoted in re.findall(r'^\s*#\s*define\s+(\w+)\s+"((?:[^"\\]|\\.)*)"', source, re.M):
        texts[name] = re.sub(r"\\(.)", r"\1", quoted)
    return texts


class Module:
    """The built module file, with the sources its resources were made from."""

    def __init__(self, path, resources_dir):
        self.pe = pefile.PE(path)
        self.resources_dir = resources_dir
        self.product = read_product_texts(resources_dir)  # product.h's texts by macro name

    def resources(self):
        """Every leaf of the resource directory as (type, name, language, bytes)."""
        root = getattr(self.pe, "DIRECTORY_ENTRY_RESOURCE", None)
        expect(root is not None, "the module has no resource directory")
        leaves = []
        for type_entry in root.entries:
            for name_entry in type_entry.directory.entries:
                for lang_entry in name_entry.directory.entries:
                    data = lang_entry.data.struct
                    leaves.append(
                        (
                            type_entry.id if type_entry.name is None else str(type_entry.name),
                            name_entry.id if name_entry.name is None else str(name_entry.name),
                            lang_entry.id,
                            self.pe.get_data(data.OffsetToData, data.Size),
                        )
                    )
        return leaves

    def resource(self, type_id, name_id):
        found = [leaf[3] for leaf in self.resources() if leaf[0] == type_id and leaf[1] == name_id]
        expect(len(found) == 1, f"resource type {type_id} id {name_id} found {len(found)} times")
        return found[0]


def check_machine(module):
    header = module.pe.FILE_HEADER
    expect_equal(hex(header.Machine), hex(MACHINE_I386), "machine")
    expect_equal(hex(module.pe.OPTIONAL_HEADER.Magic), hex(PE32_MAGIC), "optional header magic")
    expect(header.Characteristics & IMAGE_FILE_DLL, "the DLL characteristic is not set")


def check_windows_version(module):
    header = module.pe.OPTIONAL_HEADER
    expect_equal((header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion),
                 WINDOWS_VERSION, "operating system version")
    expect_equal((header.MajorSubsystemVersion, header.MinorSubsystemVersion), WINDOWS_VERSION,
                 "subsystem version")
    expect_equal(header.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI, "subsystem")
    expect_equal(hex(header.DllCharacteristics), hex(DLL_CHARACTERISTICS), "DLL characteristics")


def data_directory(module, name):
    entry = pefile.DIRECTORY_ENTRY[name]
    return module.pe.OPTIONAL_HEADER.DATA_DIRECTORY[entry]


def check_relocations(module):
    # The host's process may already use the preferred base: the loader must be able to move us.
    expect(not module.pe.FILE_HEADER.Characteristics & IMAGE_FILE_RELOCS_STRIPPED,
           "the file says its relocations were stripped")
    expect(data_directory(module, "IMAGE_DIRECTORY_ENTRY_BASERELOC").Size > 0,
           "the module has no base relocations")
    blocks = getattr(module.pe, "DIRECTORY_ENTRY_BASERELOC", [])
    expect(any(block.entries for block in blocks), "the base relocation blocks are empty")


def check_no_tls_or_load_config(module):
    # Older loaders run no TLS callbacks of a dynamically loaded DLL and know no later
    # load-config fields, so the module must need neither.
    for name, what in (("IMAGE_DIRECTORY_ENTRY_TLS", "a TLS directory"),
                       ("IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG", "a load-config directory")):
        directory = data_directory(module, name)
        expect((directory.VirtualAddress, directory.Size) == (0, 0), f"the module has {what}")


def export_slots(module):
    """(ordinal, name or None) for every export slot with an address; the loader treats a slot
    of address 0 as not exported."""
    directory = getattr(module.pe, "DIRECTORY_ENTRY_EXPORT", None)
    expect(directory is not None, "the module has no export directory")
    table = directory.struct
    names_by_index = {}
    for i in range(table.NumberOfNames):
        name_rva = module.pe.get_dword_at_rva(table.AddressOfNames + 4 * i)
        index = module.pe.get_word_at_rva(table.AddressOfNameOrdinals + 2 * i)
        names_by_index.setdefault(index, []).append(module.pe.get_string_at_rva(name_rva).decode())
    slots = []
    for index in range(table.NumberOfFunctions):
        if module.pe.get_dword_at_rva(table.AddressOfFunctions + 4 * index) != 0:
            names = names_by_index.pop(index, [None])
            slots += [(table.Base + index, name) for name in names]
    expect(not names_by_index, f"names point at empty export slots: {names_by_index}")
    return directory, slots


def check_exports(module):
    directory, slots = export_slots(module)
    expect_equal(sorted(slots), sorted(EXPORTS.items()), "exports (ordinal, name)")
    expect_equal(directory.name.decode(), MODULE_FILE, "export directory name")


def check_imports(module):
    imported = {}
    for dll in getattr(module.pe, "DIRECTORY_ENTRY_IMPORT", []):
        names = imported.setdefault(dll.dll.decode().lower(), set())
        for symbol in dll.imports:
            names.add(symbol.name.decode() if symbol.name else f"ordinal {symbol.ordinal}")
    problems = []
    others = sorted(set(imported) - {"msvcrt.dll", "user32.dll"})
    if others:
        problems.append(f"imports from {others}")
    if imported.get("user32.dll", set()) != USER32_IMPORTS:
        problems.append(f"user32.dll imports {sorted(imported.get('user32.dll', []))}")
    extra = sorted(imported.get("msvcrt.dll", set()) - MSVCRT_IMPORTS)
    if extra:
        problems.append(f"msvcrt.dll imports beyond the movement's needs: {extra}")
    if hasattr(module.pe, "DIRECTORY_ENTRY_DELAY_IMPORT"):
        problems.append("the module has delay imports")
    expect(not problems, "; ".join(problems))


def check_resource_languages(module):
    leaves = module.resources()
    expect(leaves, "the resource directory is empty")
    others = [(t, n, hex(lang)) for t, n, lang, _ in leaves if lang != US_ENGLISH]
    expect(not others, f"resources not in language 0x0409: {others}")


def check_resource_kinds(module):
    names = sorted({(t, n) for t, n, _, _ in module.resources() if t != RT_STRING})
    expect_equal(names, [(RT_ICON, ICON_IMAGE), (RT_GROUP_ICON, ICON_GROUP), (RT_VERSION, 1)],
                 "resources other than strings (type, id)")


def string_table(module):
    """Every string of the module's string tables by id, in any language."""
    strings = {}
    for type_id, block, _, data in module.resources():
        if type_id != RT_STRING:
            continue
        expect(isinstance(block, int) and block >= 1, f"string block named {block!r}")
        offset = 0
        for slot in range(16):  # a block holds ids (block - 1) * 16 to (block - 1) * 16 + 15
            expect(offset + 2 <= len(data), f"string block {block} ends early")
            (length,) = struct.unpack_from("<H", data, offset)
            offset += 2
            text = data[offset : offset + 2 * length]
            expect(len(text) == 2 * length, f"string block {block} ends early")
            offset += 2 * length
            if length:
                string_id = (block - 1) * 16 + slot
                expect(string_id not in strings, f"string {string_id} appears twice")
                strings[string_id] = text.decode("utf-16-le")
    return strings


def check_strings(module):
    strings = string_table(module)
    product = module.product
    expected = {string_id: expected_text(text, product) for string_id, text in STRINGS.items()}
    wrong = [
        f"{string_id}: {strings.get(string_id)!r} instead of {text!r}"
        for string_id, text in expected.items()
        if strings.get(string_id) != text
    ]
    expect(not wrong, "; ".join(wrong))
    extra = sorted(set(strings) - set(STRINGS))
    expect(not extra, f"strings with no text of the movement: {extra}")


def check_icon_group(module):
    group = module.resource(RT_GROUP_ICON, ICON_GROUP)
    expect_equal(len(group), 6 + 14, "icon group size")
    expect_equal(struct.unpack_from("<HHH", group, 0), (0, 1, 1), "icon group header")
    width, height, colours, _, planes, bits, size, image_id = struct.unpack_from(
        "<BBBBHHIH", group, 6
    )
    expect_equal((width, height, colours, planes, bits, size, image_id),
                 (32, 32, 0, 1, 8, ICON_IMAGE_BYTES, ICON_IMAGE),
                 "icon entry (width, height, colours, planes, bits, bytes, id)")


def check_icon_image(module):
    image = module.resource(RT_ICON, ICON_IMAGE)
    expect_equal(len(image), ICON_IMAGE_BYTES, "icon image size")
    header_size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", image)
    expect_equal((header_size, width, height, planes, bits, compression), (40, 32, 64, 1, 8, 0),
                 "icon bitmap header (size, width, height, planes, bits, compression)")
    mask = image[-32 * 4 :]  # 32 rows of 32 bits
    expect(mask == bytes(len(mask)), "the icon's transparency mask is not all clear")
    with open(os.path.join(module.resources_dir, "icon", "circular.ico"), "rb") as drawn:
        expect(drawn.read()[22:] == image, "the icon image differs from icon/circular.ico")


def version_nodes(data, offset, end):
    """Parses the version block's nodes between offset and end into
    (key, value type, value bytes, children) tuples."""
    nodes = []
    while offset < end:
        length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
        expect(length >= 6 and offset + length <= end,
               f"version node at {offset} has length {length}")
        node_end = offset + length
        key_end = offset + 6
        while data[key_end : key_end + 2] != b"\0\0":
            key_end += 2
            expect(key_end < node_end, f"version node at {offset} has an unterminated key")
        key = data[offset + 6 : key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_bytes = value_length * 2 if value_type == 1 else value_length  # text: in characters
        value = data[value_start : value_start + value_bytes]
        expect(value_start + value_bytes <= node_end, f"version node {key!r} overruns its length")
        children_start = (value_start + value_bytes + 3) & ~3
        children = version_nodes(data, children_start, node_end)
        nodes.append((key, value_type, value, children))
        offset = (node_end + 3) & ~3
    return nodes


def version_root(module):
    data = module.resource(RT_VERSION, 1)
    (length,) = struct.unpack_from("<H", data)
    expect(length <= len(data), f"the version block says {length} bytes of {len(data)}")
    roots = version_nodes(data, 0, length)
    expect_equal([root[0] for root in roots], ["VS_VERSION_INFO"], "version block root")
    return roots[0]


def check_fixed_file_info(module):
    _, _, value, _ = version_root(module)
    expect_equal(len(value), 52, "fixed file info size")
    words = struct.unpack("<13I", value)
    expect_equal(hex(words[0]), hex(FIXED_FILE_INFO_SIGNATURE), "fixed file info signature")
    wrong = [f"{name} {actual:#x} instead of {expected:#x}"
             for (name, expected), actual in zip(FIXED_FILE_INFO, words[1:]) if actual != expected]
    expect(not wrong, "; ".join(wrong))


def text_value(value):
    text = value.decode("utf-16-le")
    return text[: text.index("\0")] if "\0" in text else text


def check_version_strings(module):
    product = module.product
    _, _, _, children = version_root(module)
    expect_equal([child[0] for child in children], ["StringFileInfo", "VarFileInfo"],
                 "version block sections")
    tables = children[0][3]
    expect_equal([table[0] for table in tables], ["040c04b0"], "string tables")
    expected = [(key, expected_text(value, product)) for key, value in VERSION_STRINGS]
    actual = [(key, text_value(value)) for key, _, value, _ in tables[0][3]]
    expect_equal([key for key, _ in actual], [key for key, _ in expected], "keys, in order")
    wrong = [f"{key} {value!r} instead of {wanted!r}"
             for (key, value), (_, wanted) in zip(actual, expected) if value != wanted]
    expect(not wrong, "; ".join(wrong))


def check_translation(module):
    _, _, _, children = version_root(module)
    sections = dict((child[0], child) for child in children)
    expect("VarFileInfo" in sections, "no VarFileInfo")
    variables = sections["VarFileInfo"][3]
    expect_equal([var[0] for var in variables], ["Translation"], "VarFileInfo entries")
    value = variables[0][2]
    expect_equal(len(value), 4, "translation size")
    expect_equal([hex(word) for word in struct.unpack("<HH", value)], ["0x40c", "0x4b0"],
                 "translation")


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    module_path, resources_dir = argv[1], argv[2]
    checks = [
        ("machine is i386 and the file is a DLL", check_machine),
        ("header asks for Windows 5.01 with fixed DLL characteristics", check_windows_version),
        ("base relocations are present", check_relocations),
        ("no TLS directory and no load-config directory", check_no_tls_or_load_config),
        ("exports are the five entry points at ordinals 2 to 6", check_exports),
        ("imports come from msvcrt.dll and user32.dll only", check_imports),
        ("every resource is U.S. English", check_resource_languages),
        ("resources are one icon, its group, the version block and strings", check_resource_kinds),
        ("string table holds the name and the property texts, nothing else", check_strings),
        ("icon group 101 has one 32 x 32 8-bit entry", check_icon_group),
        ("icon image 1 is the drawn 2216-byte image with a clear mask", check_icon_image),
        ("version block's fixed file info", check_fixed_file_info),
        ("version block's string table 040c04b0", check_version_strings),
        ("version block's translation 0x040C, 0x04B0", check_translation),
    ]
    try:
        module = Module(module_path, resources_dir)
    except (OSError, pefile.PEFormatError) as error:
        return unreadable("the module and product.h can be read", error)
    return run(checks, module)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
