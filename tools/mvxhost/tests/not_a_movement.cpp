// A Windows library that loads but offers none of a movement module's exports. It imports
// nothing, so that every host of mvxhost loads it and finds no export.
#include <cstdint>

extern "C" {

std::int32_t __stdcall DllMain(void* /*unused*/, std::uint32_t /*unused*/, void* /*unused*/) {
    return 1;
}

__attribute__((dllexport)) std::int32_t __stdcall NotAMovement() {
    return 0;
}
}
