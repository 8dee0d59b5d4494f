#pragma once
// The results of a run, step by step, as the run command makes them and render draws them.

#include "scenario/event_line.h"

#include <cstdint>
#include <vector>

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
    std::uint32_t step = 0;  // from 1
    std::int32_t moving = 0; // Move's result
    std::int32_t x = 0;      // the HostObject's position after the Move
    std::int32_t y = 0;
    Readback before; // after this step's events, just before the Move
    Readback after;
    bool stoppedAfter = false; // the movement stood stopped once this step was done
};

struct Trajectory {
    Readback initial; // just after Initialize: what a reset brings back
    std::vector<StepResult> steps;
    std::vector<scenario::AppliedEvent> events; // as applied: by step, in command-line order
};

} // namespace run
