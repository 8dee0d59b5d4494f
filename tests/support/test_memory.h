#pragma once

// The tests' stand-in for the module's memory: counts what the module obtains and gives back,
// fails allocations on request, and fills every fresh block with a pattern so that a reader of
// bytes nobody wrote sees them.

#include <cstddef>
#include <cstdint>

namespace orvant::test {

// What every byte of a fresh block holds until the module writes it.
constexpr std::uint8_t FreshBlockByte = 0xA5;

struct MemoryCounts {
    std::size_t allocations = 0; // blocks handed out; failed allocations are not counted
    std::size_t releases = 0;    // non-null blocks given back
};

MemoryCounts CurrentMemoryCounts();

// While alive, every allocation of the module fails, or every one after the first
// `succeedingFirst` (AllocationFailure(1): the next allocation succeeds, all later ones fail).
class AllocationFailure {
public:
    AllocationFailure() : AllocationFailure(0) {}
    explicit AllocationFailure(std::size_t succeedingFirst);
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;
};

// Counts the module's allocations and releases from its construction on.
class MemoryWatch {
public:
    MemoryWatch() : start_(CurrentMemoryCounts()) {}
    std::size_t Allocations() const {
        return CurrentMemoryCounts().allocations - start_.allocations;
    }
    std::size_t Releases() const { return CurrentMemoryCounts().releases - start_.releases; }

private:
    MemoryCounts start_;
};

} // namespace orvant::test
