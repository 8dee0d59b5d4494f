// What the compiler expects of a C runtime start-up that the real module does not link.

// Marks that the module uses floating point.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the compiler's name.
extern "C" int _fltused = 0;

// Entry of every pure virtual slot; no object with one is ever made, so it is never reached.
extern "C" int __cdecl _purecall() {
    return 0;
}
