// A library that imports GetTickCount from kernel32.dll, which the real module never does: the
// Linux mvxhost must refuse it by name before it calls any of its code.
#include <cstdint>

extern "C" {

__attribute__((dllimport)) std::uint32_t __stdcall GetTickCount();

std::int32_t __stdcall DllMain(void* /*unused*/, std::uint32_t /*unused*/, void* /*unused*/) {
    GetTickCount();
    return 1;
}
}
