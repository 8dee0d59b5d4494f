// Files by the paths the user gave, on Linux: the paths are native already.
#include "platform/files.h"

#include <cstdio>

namespace platform {

std::string nativePath(const std::string& path) {
    return path;
}

bool replaceFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0; // replaces `to` in one step
}

void removeFile(const std::string& path) {
    std::remove(path.c_str());
}

void binaryStandardOutput() {
    // Linux widens no line ends.
}

} // namespace platform
