// Writing one of the run's outputs in whole buffers, through a temporary name.
#include "run/output_file.h"

#include "failure.h"
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace orvant::mvxhost::run {
namespace {

constexpr std::size_t BufferSize = 1 << 16;

std::string Reason(int error) {
    return error != 0 ? std::string(": ") + std::strerror(error) : std::string();
}

// A target that exists and is not a regular file cannot be replaced by a rename.
bool WrittenInPlace(const std::string& nativePath) {
    struct stat status {};
    return ::stat(nativePath.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)), buffer_(BufferSize) {
    if (IsStandardOutput()) {
        // Line ends exactly as built, not widened by the C runtime's text mode.
        platform::BinaryStandardOutput();
        file_ = stdout;
        return;
    }
    const std::string native = platform::NativePath(path_);
    if (!WrittenInPlace(native)) {
        temporary_ = path_ + ".mvxhost-partial";
    }
    errno = 0;
    file_ = std::fopen(platform::NativePath(temporary_.empty() ? path_ : temporary_).c_str(), "wb");
    if (file_ == nullptr) {
        Fail(errno);
    }
    // The buffer here is the only one: whole buffers go to the system as they are.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() {
    if (file_ != nullptr && !IsStandardOutput()) {
        std::fclose(file_);
    }
    if (!temporary_.empty()) {
        platform::RemoveFile(temporary_);
    }
}

void OutputFile::Write(const char* bytes, std::size_t size) {
    if (used_ + size > buffer_.size()) {
        Flush();
        if (size >= buffer_.size()) {
            errno = 0;
            if (std::fwrite(bytes, 1, size, file_) != size) {
                Fail(errno);
            }
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, bytes, size);
    used_ += size;
}

void OutputFile::Flush() {
    errno = 0;
    if (used_ != 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) {
        Fail(errno);
    }
    used_ = 0;
}

void OutputFile::Finish() {
    if (finished_) {
        return;
    }
    Flush();
    errno = 0;
    std::FILE* file = file_;
    if (IsStandardOutput()) {
        if (std::fflush(file) != 0 || std::ferror(file) != 0) {
            Fail(errno);
        }
    } else {
        file_ = nullptr;
        if (std::fclose(file) != 0) {
            Fail(errno);
        }
    }
    finished_ = true;
}

void OutputFile::Commit() {
    Finish();
    if (temporary_.empty()) {
        return;
    }
    if (!platform::MoveFileOver(temporary_, path_)) {
        throw Failure("cannot replace " + path_);
    }
    temporary_.clear();
}

void OutputFile::Fail(int error) {
    const std::string what = IsStandardOutput() ? "standard output (-)" : path_;
    throw Failure("cannot write " + what + Reason(error));
}

void CommitAll(const std::vector<OutputFile*>& outputs) {
    for (OutputFile* output : outputs) {
        output->Finish();
    }
    for (OutputFile* output : outputs) {
        output->Commit();
    }
}

void RequireStandardOutput() {
    struct stat status {};
    if (::fstat(fileno(stdout), &status) != 0) {
        throw Failure("cannot write standard output: it is closed");
    }
}

} // namespace orvant::mvxhost::run
