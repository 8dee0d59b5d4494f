// msvcrt.dll's own cos and sin, which the module imports.
#include "platform/runtime_math.h"

#include <windows.h>

namespace orvant::mvxhost::platform {

RuntimeMath ModuleRuntimeMath() {
    // The host links the same C runtime, so it is loaded already; this takes no new reference.
    const HMODULE runtime = GetModuleHandleA("msvcrt.dll");
    RuntimeMath math;
    if (runtime != nullptr) {
        math.cos = reinterpret_cast<RuntimeMathFunction>(
            reinterpret_cast<void*>(GetProcAddress(runtime, "cos")));
        math.sin = reinterpret_cast<RuntimeMathFunction>(
            reinterpret_cast<void*>(GetProcAddress(runtime, "sin")));
    }
    return math;
}

} // namespace orvant::mvxhost::platform
