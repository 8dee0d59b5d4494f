#pragma once

#include <vector>

// What the interleaved rounds of one population come to. Each Move round is paired with the
// floor round next to it in time, so that a disturbance on the machine weighs on both.
namespace bench {

struct RoundPair {
    double moveNs;  // per call
    double floorNs; // per call
};

struct RoundSummary {
    double medianMoveNs;
    double medianFloorNs;
    double medianRatio; // of the pairs' Move / floor
    double lowerQuartileRatio;
    double upperQuartileRatio;
};

RoundSummary summarise(const std::vector<RoundPair>& pairs);

} // namespace bench
