// Files by the paths the user gave, on Linux: the paths are native already.
#include "platform/files.h"

#include <cstdio>

namespace orvant::mvxhost::platform {

std::string NativePath(const std::string& path) {
    return path;
}

bool MoveFileOver(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0; // replaces `to` in one step
}

void RemoveFile(const std::string& path) {
    std::remove(path.c_str());
}

void BinaryStandardOutput() {
    // Linux widens no line ends.
}

} // namespace orvant::mvxhost::platform
