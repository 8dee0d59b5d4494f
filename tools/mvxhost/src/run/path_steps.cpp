// The path's steps in a scratch file: a tag byte, then each number as the difference from the
// last kept step's, in the fewest 7-bit groups.
#include "run/path_steps.h"

#include "failure.h"
#include "platform/files.h"

namespace orvant::mvxhost::run {
namespace {

constexpr std::size_t BufferBytes = 1 << 16;
constexpr std::size_t LongestStep = 1 + 7 * 5; // a tag and seven numbers of five groups each

enum Tag : unsigned char {
    Moved = 1,         // the object was placed: its position follows
    WasReset = 2,      // the completion action reset the movement
    CentreBefore = 4,  // the centre before the Move differs from the last step's after
    CentreChanged = 8, // the centre after the Move differs from the one before it
};

// A difference of two 32-bit values, wrapping, with its sign in the lowest bit.
std::uint32_t Difference(std::int32_t value, std::int32_t from) {
    const std::uint32_t d = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(from);
    return (d << 1) ^ (0U - (d >> 31));
}

// A number in the fewest 7-bit groups, the lowest first, each but the last with its high bit.
unsigned char* Put(unsigned char* out, std::uint32_t word) {
    while (word >= 0x80) {
        *out++ = static_cast<unsigned char>(word | 0x80);
        word >>= 7;
    }
    *out++ = static_cast<unsigned char>(word);
    return out;
}

std::int32_t Added(std::int32_t from, std::uint32_t difference) {
    const std::uint32_t d = (difference >> 1) ^ (0U - (difference & 1));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) + d);
}

// Reads the kept bytes back in whole buffers.
class Reader {
public:
    Reader(std::FILE* file, std::uint64_t bytes)
        : file_(file), left_(bytes), buffer_(BufferBytes) {}

    bool More() const { return at_ < end_ || left_ > 0; }
    unsigned char Byte() {
        if (at_ == end_) {
            Fill();
        }
        return buffer_[at_++];
    }
    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const unsigned char byte = Byte();
            word |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) {
                return word;
            }
        }
        throw Failure("the picture's path came back damaged from its scratch file");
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

bool PathSteps::Hand() {
    if (std::fwrite(buffer_.data(), 1, used_, file_) != used_) {
        Drop();
        return false;
    }
    written_ += used_;
    used_ = 0;
    return true;
}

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
    const picture::Readback& before = step.before;
    const picture::Readback& after = step.after;
    const bool centreBefore =
        !last_.any || before.centreX != last_.centreX || before.centreY != last_.centreY;
    const bool centreChanged = after.centreX != before.centreX || after.centreY != before.centreY;
    const bool moved = step.moving != 0;
    if (!moved && !centreBefore && !centreChanged) {
        return;
    }
    if (used_ + LongestStep > BufferBytes && !Hand()) {
        return;
    }
    const bool reset = kind == scenario::StepEvent::Reset;
    unsigned char* out = buffer_.data() + used_;
    *out++ = static_cast<unsigned char>((moved ? Moved : 0) | (reset ? WasReset : 0) |
                                        (centreBefore ? CentreBefore : 0) |
                                        (centreChanged ? CentreChanged : 0));
    out = Put(out, step.step - last_.step);
    if (moved) {
        out = Put(out, Difference(step.x, last_.x));
        out = Put(out, Difference(step.y, last_.y));
        last_.x = step.x;
        last_.y = step.y;
    }
    if (centreBefore) {
        out = Put(out, Difference(before.centreX, last_.centreX));
        out = Put(out, Difference(before.centreY, last_.centreY));
    }
    if (centreChanged) {
        out = Put(out, Difference(after.centreX, before.centreX));
        out = Put(out, Difference(after.centreY, before.centreY));
    }
    used_ = static_cast<std::size_t>(out - buffer_.data());
    last_.any = true;
    last_.step = step.step;
    last_.centreX = after.centreX;
    last_.centreY = after.centreY;
}

void PathSteps::Finish() {
    if (file_ == nullptr) {
        return;
    }
    if (!Hand() || std::fflush(file_) != 0) {
        Drop();
        return;
    }
    buffer_ = {};
    finished_ = true;
}

void PathSteps::Replay(picture::RunSink& path) {
    if (!Kept() || std::fseek(file_, 0, SEEK_SET) != 0) {
        throw Failure("cannot read back the picture's path from its scratch file");
    }
    Reader reader(file_, written_);
    Last last;
    picture::StepResult step;
    while (reader.More()) {
        const unsigned char tag = reader.Byte();
        step.step = last.step + reader.Word();
        step.moving = (tag & Moved) != 0 ? 1 : 0;
        if ((tag & Moved) != 0) {
            last.x = Added(last.x, reader.Word());
            last.y = Added(last.y, reader.Word());
        }
        step.x = last.x;
        step.y = last.y;
        if ((tag & CentreBefore) != 0) {
            step.before.centreX = Added(last.centreX, reader.Word());
            step.before.centreY = Added(last.centreY, reader.Word());
        } else {
            step.before.centreX = last.centreX;
            step.before.centreY = last.centreY;
        }
        step.after.centreX = step.before.centreX;
        step.after.centreY = step.before.centreY;
        if ((tag & CentreChanged) != 0) {
            step.after.centreX = Added(step.before.centreX, reader.Word());
            step.after.centreY = Added(step.before.centreY, reader.Word());
        }
        last.step = step.step;
        last.centreX = step.after.centreX;
        last.centreY = step.after.centreY;
        path.Step(step,
                  (tag & WasReset) != 0 ? scenario::StepEvent::Reset : scenario::StepEvent::None);
    }
    path.Finish();
}

} // namespace orvant::mvxhost::run
