// The path's steps in a scratch file, in their codes (picture/step_code.h).
#include "run/path_steps.h"

#include "failure.h"
#include "platform/files.h"

namespace orvant::mvxhost::run {
namespace {

constexpr std::size_t BufferBytes = 1 << 16;

// Reads the kept bytes back in whole buffers.
class Reader {
public:
    // Takes the number of bytes written, so reading ends by count and a short file shows up as an
    // error.
    Reader(std::FILE* file, std::uint64_t bytes)
        : file_(file), left_(bytes), buffer_(BufferBytes) {}

    bool More() const { return at_ < end_ || left_ > 0; }
    // Refills only when the buffer is used up; asking for a byte beyond the last one makes Fill
    // throw.
    unsigned char Byte() {
        if (at_ == end_) {
            Fill();
        }
        return buffer_[at_++];
    }

private:
    void Fill() {
        const std::size_t wanted =
            left_ < BufferBytes ? static_cast<std::size_t>(left_) : BufferBytes;
        if (wanted == 0 || std::fread(buffer_.data(), 1, wanted, file_) != wanted) {
            throw Failure("cannot read back the picture's path from its scratch file");
        }
        left_ -= wanted;
        at_ = 0;
        end_ = wanted;
    }

    std::FILE* file_;
    std::uint64_t left_;
    std::vector<unsigned char> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

} // namespace

// Without a scratch file the buffer stays empty, and Step and Finish return at once.
PathSteps::PathSteps() : file_(platform::OpenScratchFile()) {
    if (file_ != nullptr) {
        // The buffer here is the only one.
        std::setvbuf(file_, nullptr, _IONBF, 0);
        buffer_.resize(BufferBytes);
    }
}

PathSteps::~PathSteps() {
    Drop();
}

// An empty buffer counts as success, so a run with no kept steps can still finish as kept.
bool PathSteps::Hand() {
    if (std::fwrite(buffer_.data(), 1, used_, file_) != used_) {
        Drop();
        return false;
    }
    written_ += used_;
    used_ = 0;
    return true;
}

// Clearing the pointer makes Kept false and lets the destructor call this again without a second
// close.
void PathSteps::Drop() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

void PathSteps::Step(const picture::StepResult& step, scenario::StepEvent kind) {
    if (file_ == nullptr) {
        return;
    }
    // PutStep is given no size, so room for the longest code must be there beforehand.
    if (used_ + picture::LongestStepCode > BufferBytes && !Hand()) {
        return;
    }
    unsigned char* at = buffer_.data() + used_;
    used_ = static_cast<std::size_t>(picture::PutStep(at, step, kind, last_) - buffer_.data());
}

void PathSteps::Finish() {
    if (file_ == nullptr) {
        return;
    }
    if (!Hand() || std::fflush(file_) != 0) {
        Drop();
        return;
    }
    // The buffer has no elements from here on, so no Step may follow Finish.
    buffer_ = {};
    finished_ = true;
}

void PathSteps::Replay(picture::RunSink& path) {
    // The seek also makes the switch from writing to reading that a C stream requires.
    if (!Kept() || std::fseek(file_, 0, SEEK_SET) != 0) {
        throw Failure("cannot read back the picture's path from its scratch file");
    }
    Reader reader(file_, written_);
    // Starts fresh, as last_ did when the first step was coded, and is then carried from step to
    // step.
    picture::LastStep last;
    picture::StepResult step;
    bool damaged = false;
    while (reader.More()) {
        const scenario::StepEvent kind = picture::GetStep(reader, step, last, damaged);
        if (damaged) {
            throw Failure("the picture's path came back damaged from its scratch file");
        }
        path.Step(step, kind);
    }
    path.Finish();
}

} // namespace orvant::mvxhost::run
