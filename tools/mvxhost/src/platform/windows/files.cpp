// Files under Wine or on Windows: a Linux path is drive Z:, and standard output is binary.
#include "platform/files.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace platform {

std::string nativePath(const std::string& path) {
    if (path.empty() || path[0] != '/') {
        return path;
    }
    std::string converted = "Z:";
    for (char c : path) {
        converted += (c == '/') ? '\\' : c;
    }
    return converted;
}

bool replaceFile(const std::string& from, const std::string& to) {
    return MoveFileExA(nativePath(from).c_str(), nativePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING) != 0;
}

void removeFile(const std::string& path) {
    DeleteFileA(nativePath(path).c_str());
}

void binaryStandardOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace platform
