// Memory the page writes into and reads from: record bytes and texts in transit.
#include "web/wasm_exports/web_export.h"

#include <cstdint>
#include <cstdlib>

// Null when memory is exhausted.
WEB_EXPORT(AllocateBuffer) void* AllocateBuffer(std::uint32_t size) {
    return std::malloc(size == 0 ? 1 : size);
}

WEB_EXPORT(ReleaseBuffer) void ReleaseBuffer(void* buffer) {
    std::free(buffer);
}
