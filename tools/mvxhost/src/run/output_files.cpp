// Writing the run's outputs all or none, through temporary files.
#include "run/output_files.h"

#include "platform/files.h"
#include "usage_error.h"

#include <cstdio>

namespace run {
namespace {

// The close is evaluated first, so the file is closed even after a short write. Its result counts
// too, because buffered bytes may fail only then.
bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(platform::NativePath(path).c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

// Two passes: every file is written under its temporary name before the first target is touched.
void WriteOutputs(const std::vector<Output>& outputs) {
    std::vector<std::string> temporaries;
    auto discard = [&] {
        for (const std::string& temporary : temporaries) {
            platform::RemoveFile(temporary);
        }
    };
    const std::string* standardOutput = nullptr;
    for (const Output& output : outputs) {
        if (output.path == "-") {
            standardOutput = &output.bytes;
            continue;
        }
        const std::string temporary = output.path + ".mvxhost-partial";
        if (!WriteWhole(temporary, output.bytes)) {
            // The failed temporary is not in the list yet, so discard would miss it.
            platform::RemoveFile(temporary);
            discard();
            throw UsageError("cannot write " + output.path);
        }
        temporaries.push_back(temporary);
    }
    // Indexes temporaries, which has no entry for standard output: for outputs a, - and b, b is
    // temporaries[1].
    std::size_t moved = 0;
    for (const Output& output : outputs) {
        if (output.path == "-") {
            continue;
        }
        if (!platform::MoveFileOver(temporaries[moved], output.path)) {
            // The first `moved` names have already become targets, so only the remaining
            // temporaries are left to remove.
            temporaries.erase(temporaries.begin(),
                              temporaries.begin() + static_cast<std::ptrdiff_t>(moved));
            discard();
            throw UsageError("cannot replace " + output.path);
        }
        ++moved;
    }
    // Comes last, so a file failure throws before anything is printed.
    if (standardOutput != nullptr) {
        // Line ends exactly as built, not widened by the C runtime's text mode.
        platform::BinaryStandardOutput();
        std::fwrite(standardOutput->data(), 1, standardOutput->size(), stdout);
        std::fflush(stdout);
    }
}

} // namespace run
