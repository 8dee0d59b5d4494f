// The module's memory, from the C runtime.
#include "services/memory.h"

#include <cstdlib>

namespace orvant {

void* AllocateMemory(std::size_t size) noexcept {
    return std::malloc(size);
}

void ReleaseMemory(void* block) noexcept {
    std::free(block);
}

} // namespace orvant
