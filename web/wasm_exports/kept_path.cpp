// One object's path steps in a block of memory that doubles as it fills.
#include "web/wasm_exports/kept_path.h"

#include <cstdlib>

namespace web {
namespace {

constexpr std::size_t FirstBytes = 1 << 16;

// Reads the kept codes back in order.
class Bytes {
public:
    explicit Bytes(const unsigned char* bytes) : at_(bytes) {}
    unsigned char Byte() { return *at_++; }
    const unsigned char* At() const { return at_; }

private:
    const unsigned char* at_;
};

} // namespace

KeptPath::~KeptPath() {
    std::free(bytes_);
}

void KeptPath::Drop() {
    std::free(bytes_);
    bytes_ = nullptr;
    size_ = 0;
    used_ = 0;
    dropped_ = true;
}

void KeptPath::Step(const picture::StepResult& step, scenario::StepEvent kind) {
    if (dropped_) {
        return;
    }
    if (used_ + picture::LongestStepCode > size_) {
        const std::size_t size = size_ == 0 ? FirstBytes : size_ * 2;
        void* grown = std::realloc(bytes_, size);
        if (grown == nullptr) {
            Drop();
            return;
        }
        bytes_ = static_cast<unsigned char*>(grown);
        size_ = size;
    }
    used_ = static_cast<std::size_t>(picture::PutStep(bytes_ + used_, step, kind, last_) - bytes_);
}

void KeptPath::Replay(picture::RunSink& path) const {
    picture::LastStep last;
    picture::StepResult step;
    bool damaged = false; // what is kept in memory is read back as written
    Bytes bytes(bytes_);
    const unsigned char* end = bytes_ + used_;
    while (bytes.At() < end) {
        const scenario::StepEvent kind = picture::GetStep(bytes, step, last, damaged);
        path.Step(step, kind);
    }
    path.Finish();
}

} // namespace web
