#pragma once
// Reading and writing the files the user names, on either platform: on Windows (under Wine) a Linux
// path becomes drive Z:.

#include <cstdio>
#include <string>

namespace orvant::mvxhost::platform {

std::string NativePath(const std::string& path);
// Moves `from` over `to`, replacing it; false when it cannot.
bool MoveFileOver(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);
// A new file for the tool's own use, open for writing and reading back in binary, in the
// system's folder for temporary files, gone once closed (or the process ends, where the system
// allows); nullptr when none can be made.
std::FILE* OpenScratchFile();
// Standard output writes bytes as given: no line ends widened.
void BinaryStandardOutput();
// Standard output that reaches no console goes out in whole buffers, as it does to a file.
void BufferStandardOutput();

} // namespace orvant::mvxhost::platform
