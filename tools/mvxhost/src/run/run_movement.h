#pragma once

#include <cstdint>
#include <vector>

#include "run/run_options.h"
#include "scenario/event_line.h"
#include "session/movement_session.h"

// One runtime movement driven as the host drives it, step by step, with the
// parameters it reports through the get codes around every Move.
namespace run {

// What the get codes 2354 to 2361 report, in the settings' units.
struct Readback {
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t angularVelocity = 0;
    std::int32_t angle = 0;
    std::int32_t radius = 0;
    std::int32_t spiralVelocity = 0;
    std::int32_t minSpiralRadius = 0;
    std::int32_t maxSpiralRadius = 0;

    bool operator==(const Readback& other) const;
    bool operator!=(const Readback& other) const { return !(*this == other); }
};

struct StepResult {
    std::uint32_t step;  // from 1
    std::int32_t moving; // Move's result
    std::int32_t x;      // the HostObject's position after the Move
    std::int32_t y;
    Readback before; // after this step's events, just before the Move
    Readback after;
    bool stoppedAfter = false; // the movement stood stopped once this step was done
};

struct Trajectory {
    Readback initial; // just after Initialize: what a reset brings back
    std::vector<StepResult> steps;
    std::vector<scenario::AppliedEvent> events; // as applied: by step, in command-line order
};

// Creates and initialises one runtime movement from the session's definition,
// runs `options.steps` Moves with the events before their steps, deletes it.
Trajectory runMovement(const session::MovementSession& session, const RunOptions& options);

} // namespace run
