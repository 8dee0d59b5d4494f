// The tests' module memory: counted blocks, failures on request and the fill pattern.
#include "tests/support/test_memory.h"

#include "services/memory.h"

#include <cstdlib>
#include <cstring>

namespace orvant {

namespace {

// Never reset, so totals carry over between tests and only differences, as MemoryWatch takes them,
// mean anything.
test::MemoryCounts counts;
bool failing = false;
std::size_t allocationsBeforeFailure = 0;

} // namespace

void* AllocateMemory(std::size_t size) noexcept {
    if (failing) {
        // With a start of 1, the first call lowers it to 0 and goes on; each later call returns
        // null.
        if (allocationsBeforeFailure == 0) {
            return nullptr;
        }
        --allocationsBeforeFailure;
    }
    void* block = std::malloc(size);
    if (block == nullptr) {
        return nullptr;
    }
    ++counts.allocations;
    std::memset(block, test::FreshBlockByte, size);
    return block;
}

void ReleaseMemory(void* block) noexcept {
    // Null is not counted, which keeps releases comparable with allocations.
    if (block != nullptr) {
        ++counts.releases;
    }
    std::free(block);
}

namespace test {

MemoryCounts CurrentMemoryCounts() {
    return counts;
}

AllocationFailure::AllocationFailure(std::size_t succeedingFirst) {
    failing = true;
    allocationsBeforeFailure = succeedingFirst;
}

AllocationFailure::~AllocationFailure() {
    // Not nestable: the first one destroyed ends the failures for all.
    failing = false;
    allocationsBeforeFailure = 0;
}

} // namespace test

} // namespace orvant
