#pragma once
// The files an author hands to mvxhost (a stored record, a scenario), read whole before anything
// runs, with a cap far beyond any such file so that a wrong path cannot fill memory.

#include <cstddef>
#include <string>

namespace orvant::mvxhost::session {

// The file's bytes. A file that cannot be read, or one of more than `limit` bytes, is a
// Failure naming `what` ("record file") and the path; `tooLarge` ends the second message.
std::string ReadInputFile(const std::string& what, const std::string& path, std::size_t limit,
                          const std::string& tooLarge);

} // namespace orvant::mvxhost::session
