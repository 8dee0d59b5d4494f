#pragma once
// The host's object record and its routine table, by offset, as the module reaches them.

#include "platform/calling_convention.h"

#include <cstdint>

namespace orvant::mvxhost::contract::host {

inline constexpr std::uint32_t RoutinesOffset = 8; // pointer to the routine table
inline constexpr std::uint32_t XOffset = 76;       // 32-bit signed, written by Move
inline constexpr std::uint32_t YOffset = 84;       // 32-bit signed, written by Move
inline constexpr std::uint32_t SpeedOffset = 240;  // 32-bit signed

// Plain cdecl routines; the module ignores their results.
inline constexpr std::uint32_t ReportMotionOffset = 988;
inline constexpr std::uint32_t CompleteStepOffset = 1004;
using ReportMotionFn = std::int32_t(MVX_CDECL*)(void* hostObject, std::int32_t moving);
using CompleteStepFn = std::int32_t(MVX_CDECL*)(void* hostObject);

} // namespace orvant::mvxhost::contract::host
