// The module's version block on Linux: VS_VERSIONINFO read from the mapped image's version
// resource, and looked up by path as VerQueryValueA does.
#include "platform/version_block.h"

#include <cstring>
#include <initializer_list>

namespace orvant::mvxhost::platform {
namespace {

constexpr std::uint16_t VersionResourceId = 1;
constexpr std::uint32_t FixedSignature = 0xFEEF04BD;
constexpr std::uint16_t TextValue = 1; // wType: the value is UTF-16 text, wValueLength in units

std::uint16_t Read16(const std::uint8_t* bytes) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes, 2);
    return value;
}

std::uint32_t Align4(std::uint32_t offset) {
    return (offset + 3) & ~3u;
}

// One block of the tree: wLength, wValueLength, wType, the UTF-16 key, its value and its
// children, each 32-bit aligned from the start of the whole block.
struct Node {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    std::uint32_t keyBegin = 0;
    std::uint32_t keyUnits = 0;
    std::uint32_t value = 0;
    std::uint32_t valueBytes = 0;
    std::uint16_t type = 0;
    std::uint32_t children = 0;
};

bool ReadNode(const std::vector<std::uint8_t>& data, std::uint32_t begin, std::uint32_t limit,
              Node& node) {
    if (begin > limit || limit - begin < 6) {
        return false;
    }
    const std::uint16_t length = Read16(data.data() + begin);
    if (length < 6 || length > limit - begin) {
        return false;
    }
    node.begin = begin;
    node.end = begin + length;
    const std::uint16_t valueLength = Read16(data.data() + begin + 2);
    node.type = Read16(data.data() + begin + 4);
    node.keyBegin = begin + 6;
    std::uint32_t at = node.keyBegin;
    while (at + 2 <= node.end && Read16(data.data() + at) != 0) {
        at += 2;
    }
    if (at + 2 > node.end) {
        return false;
    }
    node.keyUnits = (at - node.keyBegin) / 2;
    node.value = Align4(at + 2);
    node.valueBytes = node.type == TextValue ? 2u * valueLength : valueLength;
    if (node.value > node.end) {
        node.value = node.end;
    }
    if (node.valueBytes > node.end - node.value) {
        node.valueBytes = node.end - node.value;
    }
    node.children = Align4(node.value + node.valueBytes);
    return true;
}

// Windows compares the keys of a path case-insensitively.
bool KeyIs(const std::vector<std::uint8_t>& data, const Node& node, const std::string& key) {
    if (node.keyUnits != key.size()) {
        return false;
    }
    for (std::uint32_t i = 0; i < node.keyUnits; ++i) {
        const std::uint16_t unit = Read16(data.data() + node.keyBegin + 2 * i);
        const auto wanted = static_cast<unsigned char>(key[i]);
        const auto lower = [](std::uint32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(unit) != lower(wanted)) {
            return false;
        }
    }
    return true;
}

bool FindChild(const std::vector<std::uint8_t>& data, const Node& parent, const std::string& key,
               Node& child) {
    for (std::uint32_t at = parent.children; at < parent.end;) {
        Node node;
        if (!ReadNode(data, at, parent.end, node)) {
            return false;
        }
        if (KeyIs(data, node, key)) {
            child = node;
            return true;
        }
        at = Align4(node.end);
    }
    return false;
}

// The node at a path of keys below the root, "\A\B" given as {"A", "B"}.
bool FindPath(const std::vector<std::uint8_t>& data, std::initializer_list<std::string> keys,
              Node& found) {
    Node node;
    if (!ReadNode(data, 0, static_cast<std::uint32_t>(data.size()), node)) {
        return false;
    }
    for (const std::string& key : keys) {
        Node child;
        if (!FindChild(data, node, key, child)) {
            return false;
        }
        node = child;
    }
    found = node;
    return true;
}

} // namespace

Refusal VersionBlock::Read(ModuleHandle module, const std::string& /*path*/) {
    data_.clear();
    fixed_ = FixedFileInfo{};
    translation_ = 0;
    const ResourceBytes resource = FindModuleResource(module, ResourceVersion, VersionResourceId);
    if (resource.data == nullptr) {
        return Failure("the module has no version block");
    }
    data_.assign(resource.data, resource.data + resource.size);
    Node root;
    if (!FindPath(data_, {}, root) || !KeyIs(data_, root, "VS_VERSION_INFO")) {
        return Failure("the version block cannot be read");
    }
    FixedFileInfo fixed{};
    if (root.valueBytes < sizeof fixed) {
        return Failure("the version block has no fixed part");
    }
    std::memcpy(&fixed, data_.data() + root.value, sizeof fixed);
    if (fixed.signature != FixedSignature) {
        return Failure("the version block has no fixed part");
    }
    fixed_ = fixed;
    Node translation;
    if (FindPath(data_, {"VarFileInfo", "Translation"}, translation) &&
        translation.valueBytes >= 4) {
        std::memcpy(&translation_, data_.data() + translation.value, 4);
    }
    return std::nullopt;
}

bool VersionBlock::Text(const std::string& block, const std::string& key,
                        std::string& value) const {
    Node found;
    if (data_.empty() || !FindPath(data_, {"StringFileInfo", block, key}, found)) {
        return false;
    }
    // UTF-16 to 8 bits as the string table's texts: Latin-1 where there is one; up to the
    // first zero, as VerQueryValueA's string ends there.
    value.clear();
    for (std::uint32_t at = found.value; at + 2 <= found.value + found.valueBytes; at += 2) {
        const std::uint16_t unit = Read16(data_.data() + at);
        if (unit == 0) {
            break;
        }
        value += unit <= 0xFF ? static_cast<char>(unit) : '?';
    }
    return true;
}

} // namespace orvant::mvxhost::platform
