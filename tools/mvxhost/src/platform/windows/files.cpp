// Files under Wine or on Windows: a Linux path is drive Z:, and standard output is binary.
#include "platform/files.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace orvant::mvxhost::platform {

std::string NativePath(const std::string& path) {
    if (path.empty() || path[0] != '/') {
        return path;
    }
    std::string converted = "Z:";
    for (char c : path) {
        converted += (c == '/') ? '\\' : c;
    }
    return converted;
}

bool MoveFileOver(const std::string& from, const std::string& to) {
    return MoveFileExA(NativePath(from).c_str(), NativePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING) != 0;
}

void RemoveFile(const std::string& path) {
    DeleteFileA(NativePath(path).c_str());
}

void BinaryStandardOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace orvant::mvxhost::platform
