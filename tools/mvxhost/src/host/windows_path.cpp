/*
 * Rewrites absolute Linux paths for Windows calls: "/a/b" gives "Z:\a\b", while an empty path
 * stays empty.
 */
#include "host/windows_path.h"

namespace host {

std::string toWindowsPath(const std::string& path) {
    if (path.empty() || path[0] != '/') {
        return path;
    }
    std::string converted = "Z:";
    for (char c : path) {
        converted += (c == '/') ? '\\' : c;
    }
    return converted;
}

} // namespace host
