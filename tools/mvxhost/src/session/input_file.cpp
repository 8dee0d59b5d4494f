// Reading an author's input file whole, within its limit.
#include "session/input_file.h"

#include "failure.h"
#include "platform/files.h"

#include <cstdio>

namespace orvant::mvxhost::session {

// The file is opened in binary mode so that its bytes arrive unaltered. An empty file gives an
// empty string.
std::string ReadInputFile(const std::string& what, const std::string& path, std::size_t limit,
                          const std::string& tooLarge) {
    std::FILE* file = std::fopen(platform::NativePath(path).c_str(), "rb");
    if (file == nullptr) {
        throw Failure("cannot read " + what + " " + path);
    }
    std::string bytes;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, got);
        // Checked after each chunk, so at most 4096 bytes beyond the limit are ever held; a file
        // of exactly the limit passes. The handle has no owner, hence the close before the throw.
        if (bytes.size() > limit) {
            std::fclose(file);
            throw Failure(what + " " + path + " is far too large" + tooLarge);
        }
    }
    std::fclose(file);
    return bytes;
}

} // namespace orvant::mvxhost::session
