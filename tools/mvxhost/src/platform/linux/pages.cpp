// Whole pages of memory on Linux (mmap, mprotect, munmap), and the one write into a mapped
// image's pages that its protections may forbid.
#include "platform/pages.h"

#include "platform/linux/pe_image.h"

#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace orvant::mvxhost::platform {

void* AllocatePages(std::size_t bytes) {
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
}

bool MakeInaccessible(void* pages, std::size_t bytes) {
    return mprotect(pages, bytes, PROT_NONE) == 0;
}

void ReleasePages(void* pages, std::size_t bytes) {
    munmap(pages, bytes);
}

bool WriteImageWord(void** slot, void* value) {
    // Only an image this host mapped: its record says what each page's protection is to be
    // again afterwards (qemu-user's /proc/self/maps could not say it).
    const mapped::Image* image = mapped::ImageContaining(slot);
    if (image == nullptr) {
        return false;
    }
    const auto rva =
        static_cast<std::uint32_t>(reinterpret_cast<std::uint8_t*>(slot) - image->base);
    if (rva > image->mappedSize - sizeof *slot) {
        return false;
    }
    const std::uint32_t first = rva / PageBytes * PageBytes;
    const std::uint32_t last = (rva + sizeof *slot - 1) / PageBytes * PageBytes;
    bool writable = true;
    for (std::uint32_t page = first; page <= last && writable; page += PageBytes) {
        writable = mprotect(image->base + page, PageBytes,
                            mapped::PageProtection(*image, page) | PROT_READ | PROT_WRITE) == 0;
    }
    if (writable) {
        std::memcpy(slot, &value, sizeof value);
    }
    // Back to the recorded protection, which this write leaves as it was.
    for (std::uint32_t page = first; page <= last; page += PageBytes) {
        mprotect(image->base + page, PageBytes, mapped::PageProtection(*image, page));
    }
    return writable;
}

} // namespace orvant::mvxhost::platform
