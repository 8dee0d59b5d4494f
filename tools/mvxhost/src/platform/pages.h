#pragma once
// Whole pages of memory with protections of their own, for blocks that fault when touched.

#include <cstddef>

namespace orvant::mvxhost::platform {

constexpr std::size_t PageBytes = 4096;

// Read-write pages, or null.
void* AllocatePages(std::size_t bytes);
// Makes whole pages inaccessible; false when the platform refused.
bool MakeInaccessible(void* pages, std::size_t bytes);
void ReleasePages(void* pages, std::size_t bytes);
// Writes one word that the module's image may hold read-only (an import slot).
bool WriteImageWord(void** slot, void* value);

} // namespace orvant::mvxhost::platform
