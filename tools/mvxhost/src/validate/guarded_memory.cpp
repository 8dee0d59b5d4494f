// Blocks that end at an inaccessible page.
#include "validate/guarded_memory.h"

#include "platform/pages.h"

namespace orvant::mvxhost::validate {
namespace {
constexpr std::uint32_t PageBytes = platform::PageBytes;
}

// Rounds the capacity up to whole pages and adds one for the inaccessible page at the end.
GuardedBlock::GuardedBlock(std::uint32_t capacity)
    : pages_((capacity + PageBytes - 1) / PageBytes + 1) {

    base_ = static_cast<std::uint8_t*>(platform::AllocatePages(pages_ * PageBytes));
    platform::MakeInaccessible(base_ + (pages_ - 1) * PageBytes, PageBytes);
}

GuardedBlock::~GuardedBlock() {
    platform::ReleasePages(base_, pages_ * PageBytes);
}

// The returned block ends exactly where the inaccessible page begins, so touching one byte past it
// faults. `size` must fit in the accessible pages, and the address has no particular alignment.
std::uint8_t* GuardedBlock::Tail(std::uint32_t size) const {
    return base_ + (pages_ - 1) * PageBytes - size;
}

} // namespace orvant::mvxhost::validate
