#pragma once

// Where the spiral first leaves its band, found by running the module: the running sum of the
// radius in double precision decides the step, which a count in whole numbers can miss by one.
// `Movement` is each front end's own small wrapper of a runtime movement, newly initialised from
// the definition, with the operations
//   void Start(); std::int32_t Action(std::int32_t code, std::int32_t parameter);
//   std::int32_t Move();

#include "scenario/action_code.h"
#include "scenario/completion.h"

#include <cstdint>
#include <string>

namespace scenario {

// The definition's settings that decide the edge and its words.
struct BandSettings {
    bool startsStopped = false; // the stored flags word is not Move at Start's bit alone
    std::uint32_t radius = 0;
    std::int32_t spiralVelocity = 0;
    std::int32_t minSpiralRadius = 0;
    std::int32_t maxSpiralRadius = 0;
    std::int32_t onCompletion = 0;
};

struct BandEdge {
    bool spiralRuns = false;    // a spiral velocity other than 0
    bool reached = false;       // within the steps searched
    std::uint32_t searched = 0; // the steps searched
    std::uint32_t step = 0;     // the moving step whose radius left the band, from 1
    bool above = false;         // it left above the maximum (else below the minimum)
    bool startsStopped = false; // counted from a Start: the movement starts stopped
};

// The side a reached edge lies on: the radius ends up within a step beyond the limit it crossed.
// Its read-back keeps only 32 bits, so the side comes from the settings, the module having said
// when.
bool LeftAbove(const BandSettings& settings, std::uint32_t step);

// Runs the movement, started and with the completion action Stop set by its action code (the
// step at which the radius leaves the band is the same for every completion action), for at most
// `maxSteps` steps.
template <typename Movement>
BandEdge FindBandEdge(Movement& movement, const BandSettings& settings, std::uint32_t maxSteps) {
    BandEdge edge;
    edge.spiralRuns = settings.spiralVelocity != 0;
    edge.searched = maxSteps;
    if (!edge.spiralRuns) {
        return edge;
    }
    edge.startsStopped = settings.startsStopped;
    movement.Start();
    movement.Action(action::SetOnCompletion, static_cast<std::int32_t>(Completion::Stop));
    // The step that leaves the band still moves; the one after it is the first that does not.
    for (std::uint32_t step = 1; step <= maxSteps + 1; ++step) {
        if (movement.Move() == 0) {
            edge.reached = step > 1;
            edge.step = step - 1;
            break;
        }
    }
    edge.above = edge.reached && LeftAbove(settings, edge.step);
    return edge;
}

// "band's edge: the radius goes above the maximum 150 at step 250, 4.17 seconds at 60 frames per
// second, found by running the module; then Stop", or that it is not reached within the steps
// searched; "" without a spiral. `completionItem` is the module's own name of the completion
// action (its item in the sheet's list), unused when onCompletion is none.
std::string BandEdgeText(const BandEdge& edge, const BandSettings& settings, double framesPerSecond,
                         const std::string& completionItem);

} // namespace scenario
