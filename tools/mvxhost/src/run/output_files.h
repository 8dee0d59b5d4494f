#pragma once
// The run's output files, written all or none.

#include <string>
#include <vector>

// The run's outputs, written all or none: each goes to a temporary file
// beside its target first, and only when every one is complete are they
// moved into place. "-" is standard output, written last.
namespace run {

struct Output {
    std::string path;
    std::string bytes;
};

// Throws a UsageError, leaving no output behind, when a file cannot be written.
void WriteOutputs(const std::vector<Output>& outputs);

} // namespace run
