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

std::FILE* OpenScratchFile() {
    char folder[MAX_PATH + 1];
    char name[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameA(folder, "mvx", 0, name) == 0) {
        return nullptr;
    }
    // "D": the C runtime deletes the file when it is closed.
    std::FILE* file = std::fopen(name, "w+bD");
    if (file == nullptr) {
        DeleteFileA(name);
    }
    return file;
}

void BinaryStandardOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

void BufferStandardOutput() {
    // The C runtime writes to any character device unbuffered, a call to the system for each
    // piece of text, as if it were a console: NUL too, where nobody reads.
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) {
        std::setvbuf(stdout, nullptr, _IOFBF, 1 << 14);
    }
}

} // namespace orvant::mvxhost::platform
