#pragma once

// Where the module's heap memory comes from: every object it hands out and every property
// value buffer. A failed allocation gives null; nothing is pooled or cached.

#include <cstddef>

namespace orvant {

// The plain memory allocation function; null when memory is exhausted.
void* AllocateMemory(std::size_t size) noexcept;

// The plain release function; null is ignored.
void ReleaseMemory(void* block) noexcept;

} // namespace orvant

// Inside a host-facing base class: its objects come from AllocateMemory, and a new-expression
// gives null instead of throwing when that fails.
#define ORVANT_HEAP_OBJECT                                                                         \
    static void* operator new(std::size_t size) noexcept {                                         \
        return orvant::AllocateMemory(size);                                                       \
    }                                                                                              \
    static void operator delete(void* block) noexcept {                                            \
        orvant::ReleaseMemory(block);                                                              \
    }
