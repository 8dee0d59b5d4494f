#pragma once
// The C runtime's own cosine and sine, as the module's imports are bound to them: on Windows
// msvcrt.dll's, on Linux the functions mvxhost binds the module's cos and sin to. Through these
// pointers no compiler can replace, fold or merge a call.

#include "platform/calling_convention.h"

namespace orvant::mvxhost::platform {

using RuntimeMathFunction = double(MVX_CDECL*)(double);

struct RuntimeMath {
    RuntimeMathFunction cos = nullptr;
    RuntimeMathFunction sin = nullptr;
};

// Null functions when the C runtime cannot be found.
RuntimeMath ModuleRuntimeMath();

} // namespace orvant::mvxhost::platform
