#pragma once

// The three calling conventions of the module's interface, spelled once for both sides: GCC
// has them on 32-bit Windows and on 32-bit Linux alike.
#define MVX_CDECL __attribute__((cdecl))
#define MVX_STDCALL __attribute__((stdcall))
#define MVX_THISCALL __attribute__((thiscall))
