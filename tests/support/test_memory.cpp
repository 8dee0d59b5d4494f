#include "tests/support/test_memory.h"

#include "module/memory.h"

#include <cstdlib>

namespace orvant {

namespace {

test::MemoryCounts counts;
bool failing = false;

} // namespace

void* AllocateMemory(std::size_t size) noexcept {
    if (failing) {
        return nullptr;
    }
    ++counts.allocations;
    return std::malloc(size);
}

void ReleaseMemory(void* block) noexcept {
    if (block != nullptr) {
        ++counts.releases;
    }
    std::free(block);
}

namespace test {

MemoryCounts CurrentMemoryCounts() { return counts; }

AllocationFailure::AllocationFailure() { failing = true; }

AllocationFailure::~AllocationFailure() { failing = false; }

} // namespace test

} // namespace orvant
