#pragma once

#include <cstdint>

#include "session/movement_session.h"

// Where the spiral first leaves its band, found by running the module: the running sum of the
// radius in double precision decides the step, which a count in whole numbers can miss by one.
namespace info {

struct BandEdge {
    bool spiralRuns = false;    // a spiral velocity other than 0
    bool reached = false;       // within the steps searched
    std::uint32_t step = 0;     // the moving step whose radius left the band, from 1
    bool above = false;         // it left above the maximum (else below the minimum)
    bool startsStopped = false; // counted from a Start: the movement starts stopped
};

// Runs a runtime movement of the definition, started and with the completion action Stop set by
// its action code (the step at which the radius leaves the band is the same for every
// completion action), for at most `maxSteps` steps.
BandEdge findBandEdge(const session::MovementSession& session, std::uint32_t maxSteps);

} // namespace info
