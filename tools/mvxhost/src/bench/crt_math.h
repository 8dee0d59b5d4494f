#pragma once

// The C runtime's own cosine and sine: the msvcrt.dll functions that the module imports, so
// that the floor pays exactly what the module pays for them. MinGW would link its own
// versions for a plain call, and the compiler could replace one with a builtin, fold it or
// merge the pair; a call through these pointers is none of that.
namespace bench {

using CrtMathFunction = double(__cdecl*)(double);

struct CrtMath {
    CrtMathFunction cos;
    CrtMathFunction sin;
};

// Throws a UsageError when the C runtime cannot be found.
CrtMath loadCrtMath();

} // namespace bench
