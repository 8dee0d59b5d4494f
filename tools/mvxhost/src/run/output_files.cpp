// Writing the run's outputs all or none, through temporary files.
#include "run/output_files.h"

#include <cstdio>

#include "platform/files.h"
#include "usage_error.h"

namespace run {
namespace {

bool writeWhole(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(platform::nativePath(path).c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

void writeOutputs(const std::vector<Output>& outputs) {
    std::vector<std::string> temporaries;
    auto discard = [&] {
        for (const std::string& temporary : temporaries) {
            platform::removeFile(temporary);
        }
    };
    const std::string* standardOutput = nullptr;
    for (const Output& output : outputs) {
        if (output.path == "-") {
            standardOutput = &output.bytes;
            continue;
        }
        const std::string temporary = output.path + ".mvxhost-partial";
        if (!writeWhole(temporary, output.bytes)) {
            platform::removeFile(temporary);
            discard();
            throw UsageError("cannot write " + output.path);
        }
        temporaries.push_back(temporary);
    }
    std::size_t moved = 0;
    for (const Output& output : outputs) {
        if (output.path == "-") {
            continue;
        }
        if (!platform::replaceFile(temporaries[moved], output.path)) {
            temporaries.erase(temporaries.begin(),
                              temporaries.begin() + static_cast<std::ptrdiff_t>(moved));
            discard();
            throw UsageError("cannot replace " + output.path);
        }
        ++moved;
    }
    if (standardOutput != nullptr) {
        // Line ends exactly as built, not widened by the C runtime's text mode.
        platform::binaryStandardOutput();
        std::fwrite(standardOutput->data(), 1, standardOutput->size(), stdout);
        std::fflush(stdout);
    }
}

} // namespace run
