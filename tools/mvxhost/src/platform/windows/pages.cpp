// Whole pages from VirtualAlloc, and a word written through VirtualProtect.
#include "platform/pages.h"

#include <windows.h>

namespace orvant::mvxhost::platform {

void* AllocatePages(std::size_t bytes) {
    // Reserved and committed in one step; the pages start out zeroed.
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

bool MakeInaccessible(void* pages, std::size_t bytes) {
    DWORD previous = 0;
    return VirtualProtect(pages, bytes, PAGE_NOACCESS, &previous) != 0;
}

void ReleasePages(void* pages, std::size_t /*unused*/) {
    if (pages != nullptr) {
        // MEM_RELEASE demands a size of 0 and the address VirtualAlloc returned, and frees the
        // whole block.
        VirtualFree(pages, 0, MEM_RELEASE);
    }
}

bool WriteImageWord(void** slot, void* value) {
    DWORD previous = 0;
    if (VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous) == 0) {
        return false;
    }
    *slot = value;
    DWORD ignored = 0;
    // The old protection returns to the whole page. VirtualProtect fails without a place for the
    // previous value, hence `ignored`.
    VirtualProtect(slot, sizeof *slot, previous, &ignored);
    return true;
}

} // namespace orvant::mvxhost::platform
