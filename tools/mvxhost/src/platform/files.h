#pragma once
// Reading and writing the files the user names, on either platform: on Windows (under Wine) a Linux
// path becomes drive Z:.

#include <string>

namespace orvant::mvxhost::platform {

std::string NativePath(const std::string& path);
// Moves `from` over `to`, replacing it; false when it cannot.
bool MoveFileOver(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);
// Standard output writes bytes as given: no line ends widened.
void BinaryStandardOutput();

} // namespace orvant::mvxhost::platform
