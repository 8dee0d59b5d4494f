#pragma once

// Facts of the build that the host's binary contract depends on.

#include <cstdint>

// The host's layouts bind the 32-bit Windows build; elsewhere the same fields keep their order.
#if defined(_WIN32) && !defined(_WIN64)
#define ORVANT_HOST_LAYOUT 1
#else
#define ORVANT_HOST_LAYOUT 0
#endif

// The host's plain C functions use the platform's default C calling convention.
#if defined(_WIN32)
#define HOST_CALL __cdecl
#else
#define HOST_CALL
#endif

namespace orvant {

// A word the host passes whose meaning is the host's: an integer or a pointer.
using HostWord = std::uintptr_t;

} // namespace orvant
