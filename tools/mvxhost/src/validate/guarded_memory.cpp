#include "validate/guarded_memory.h"

#include <windows.h>

namespace validate {
namespace {
constexpr std::uint32_t PageBytes = 4096;
}

GuardedBlock::GuardedBlock(std::uint32_t capacity) {
    pages_ = (capacity + PageBytes - 1) / PageBytes + 1;
    base_ = static_cast<std::uint8_t*>(
        VirtualAlloc(nullptr, pages_ * PageBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD previous;
    VirtualProtect(base_ + (pages_ - 1) * PageBytes, PageBytes, PAGE_NOACCESS, &previous);
}

GuardedBlock::~GuardedBlock() {
    VirtualFree(base_, 0, MEM_RELEASE);
}

std::uint8_t* GuardedBlock::tail(std::uint32_t size) const {
    return base_ + (pages_ - 1) * PageBytes - size;
}

} // namespace validate
