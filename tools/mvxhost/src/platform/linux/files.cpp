// Files by the paths the user gave, on Linux: the paths are native already.
#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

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

std::FILE* OpenScratchFile() {
    const char* named = std::getenv("TMPDIR");
    const std::string folder = named != nullptr && *named != '\0' ? named : "/tmp";
    // Nameless from the start where the file system allows; else named, and unlinked at once.
    int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        std::string name = folder + "/mvxhost-XXXXXX";
        descriptor = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) {
            return nullptr;
        }
        ::unlink(name.c_str());
    }
    std::FILE* file = ::fdopen(descriptor, "w+b");
    if (file == nullptr) {
        ::close(descriptor);
    }
    return file;
}

void BinaryStandardOutput() {
    // Linux widens no line ends.
}

void BufferStandardOutput() {
    // The C library buffers all but a terminal already.
}

} // namespace orvant::mvxhost::platform
