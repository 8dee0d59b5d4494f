#include "bench/crt_math.h"

#include <windows.h>

#include "usage_error.h"

namespace bench {
namespace {

CrtMathFunction find(HMODULE runtime, const char* name) {
    const FARPROC address = GetProcAddress(runtime, name);
    if (address == nullptr) {
        throw UsageError(std::string("msvcrt.dll has no ") + name);
    }
    return reinterpret_cast<CrtMathFunction>(reinterpret_cast<void*>(address));
}

} // namespace

CrtMath loadCrtMath() {
    // The host links the same C runtime, so it is loaded already; this takes no new reference.
    const HMODULE runtime = GetModuleHandleA("msvcrt.dll");
    if (runtime == nullptr) {
        throw UsageError("msvcrt.dll is not loaded");
    }
    return CrtMath{find(runtime, "cos"), find(runtime, "sin")};
}

} // namespace bench
