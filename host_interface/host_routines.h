#pragma once

// The host's table of plain functions, reached through a HostObject. The module calls two of them
// and ignores their results.

#include "host_interface/abi.h"

#include <cstddef>
#include <cstdint>

namespace orvant {

struct HostObject;

// Tells the host whether the object moved in this step: 1 after placing it, 0 when stopped.
using ReportMotionRoutine = std::int32_t(HOST_CALL*)(HostObject* object, std::int32_t moving);

// Ends the object's step; called after ReportMotion.
using CompleteStepRoutine = std::int32_t(HOST_CALL*)(HostObject* object);

struct HostRoutines {
    void* hostRoutinesBefore[247];
    ReportMotionRoutine ReportMotion;
    void* hostRoutinesBetween[3];
    CompleteStepRoutine CompleteStep;
};

#if ORVANT_HOST_LAYOUT
static_assert(offsetof(HostRoutines, ReportMotion) == 988, "ReportMotion is at byte 988");
static_assert(offsetof(HostRoutines, CompleteStep) == 1004, "CompleteStep is at byte 1004");
#endif

} // namespace orvant
