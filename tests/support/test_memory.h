// The tests' stand-in for the module's memory: counts what the module obtains and gives back,
// and fails allocations on request.
#ifndef ORVANT_TESTS_SUPPORT_TEST_MEMORY_H
#define ORVANT_TESTS_SUPPORT_TEST_MEMORY_H

#include <cstddef>

namespace orvant::test {

struct MemoryCounts {
    std::size_t allocations = 0;
    std::size_t releases = 0; // non-null blocks given back
};

MemoryCounts CurrentMemoryCounts();

// While alive, every allocation of the module fails.
class AllocationFailure {
public:
    AllocationFailure();
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;
};

// Counts the module's allocations and releases from its construction on.
class MemoryWatch {
public:
    MemoryWatch() : start_(CurrentMemoryCounts()) {}
    std::size_t Allocations() const { return CurrentMemoryCounts().allocations - start_.allocations; }
    std::size_t Releases() const { return CurrentMemoryCounts().releases - start_.releases; }

private:
    MemoryCounts start_;
};

} // namespace orvant::test

#endif
