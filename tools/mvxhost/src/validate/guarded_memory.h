#pragma once
// Blocks that end at an inaccessible page, to catch reads and writes past them.

#include <cstdint>

namespace orvant::mvxhost::validate {

// A block that ends exactly where an inaccessible page begins, so that a read
// or write past its end faults (and the probe reports the fault).
class GuardedBlock {
public:
    explicit GuardedBlock(std::uint32_t capacity);
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;
    ~GuardedBlock();

    // The last `size` bytes before the guard page (size <= capacity).
    std::uint8_t* Tail(std::uint32_t size) const;

private:
    std::uint8_t* base_ = nullptr;
    std::uint32_t pages_ = 0;
};

} // namespace orvant::mvxhost::validate
