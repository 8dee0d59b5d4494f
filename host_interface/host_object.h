#pragma once

// The host's record of one object in play. The module reads `routines` and writes `x`, `y` and
// `speed`; the rest belongs to the host and is declared only as space.

#include "host_interface/abi.h"

#include <cstddef>
#include <cstdint>

namespace orvant {

struct HostRoutines;

struct HostObject {
    std::uint8_t hostFieldsBeforeRoutines[8];
    HostRoutines* routines;
    std::uint8_t hostFieldsBeforeX[64];
    std::int32_t x; // pixels
    std::uint8_t hostFieldsBeforeY[4];
    std::int32_t y; // pixels
    std::uint8_t hostFieldsBeforeSpeed[152];
    std::int32_t speed; // degrees per VelocityScale steps
    // The host's record goes on; the module never reaches past `speed`.
};

#if ORVANT_HOST_LAYOUT
static_assert(offsetof(HostObject, routines) == 8, "routines is at byte 8");
static_assert(offsetof(HostObject, x) == 76, "x is at byte 76");
static_assert(offsetof(HostObject, y) == 84, "y is at byte 84");
static_assert(offsetof(HostObject, speed) == 240, "speed is at byte 240");
#endif

} // namespace orvant
