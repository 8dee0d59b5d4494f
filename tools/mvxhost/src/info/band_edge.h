#pragma once
// Where the spiral first leaves its band, as info tells it: found by running the module as the
// scenario's rule says (scenario/band_edge.h), the module loaded as the host loads it.

#include "scenario/band_edge.h"
#include "session/movement_session.h"

#include <cstdint>

namespace orvant::mvxhost::info {

// The settings of the definition as it stands that decide the edge.
scenario::BandSettings BandSettings(const session::MovementSession& session);

// A runtime movement of the definition, run for at most `maxSteps` steps.
scenario::BandEdge FindBandEdge(const session::MovementSession& session,
                                const scenario::BandSettings& settings, std::uint32_t maxSteps);

} // namespace orvant::mvxhost::info
