#pragma once

#include <string>

namespace host {

// Wine shows the Linux file system as drive Z:, so a path starting with '/'
// becomes Z:\...; any other path is used as given.
std::string toWindowsPath(const std::string& path);

} // namespace host
