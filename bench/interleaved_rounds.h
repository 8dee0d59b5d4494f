#pragma once

// The rounds that both step benchmarks take, natively and in `mvxhost bench` on the real module.
// Move and the floor in turns, and what a population's pairs of rounds come to.

#include "bench/quantile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvant {

// Calls per round: long enough for the clock, short enough that the rounds of Move and of the
// floor alternate often.
inline constexpr std::uint32_t CallsPerRound = 1 << 20;

// How often a round steps every one of `objects` objects.
inline std::uint32_t PassesPerRound(std::uint32_t objects) {
    return std::max<std::uint32_t>(1, CallsPerRound / objects);
}

// A round of Move and the floor round beside it in time, so that a disturbance on the machine
// weighs on both.
struct RoundPair {
    double moveNs;  // per call
    double floorNs; // per call
    double Ratio() const { return moveNs / floorNs; }
};

// Times pair number `pair`: Move goes first in an even pair, the floor in an odd one, so that
// neither always follows the other. Each of the two runs one round and returns its ns per call.
template <typename TimeMove, typename TimeFloor>
RoundPair TimePair(std::uint64_t pair, TimeMove&& timeMove, TimeFloor&& timeFloor) {
    RoundPair times{};
    if (pair % 2 == 0) {
        times.moveNs = timeMove();
        times.floorNs = timeFloor();
    } else {
        times.floorNs = timeFloor();
        times.moveNs = timeMove();
    }
    return times;
}

// What a population's pairs come to: the medians of Move and of the floor, and the median and
// the quartiles of each pair's ratio (the native benchmark's aggregates are the same, taken by
// Google Benchmark over its repetitions with these quartiles).
struct RoundSummary {
    double medianMoveNs;
    double medianFloorNs;
    double medianRatio;
    double lowerQuartileRatio;
    double upperQuartileRatio;
};

inline RoundSummary SummariseRounds(const std::vector<RoundPair>& pairs) {
    std::vector<double> move;
    std::vector<double> floor;
    std::vector<double> ratio;
    for (const RoundPair& pair : pairs) {
        move.push_back(pair.moveNs);
        floor.push_back(pair.floorNs);
        ratio.push_back(pair.Ratio());
    }
    return RoundSummary{Median(move), Median(floor), Median(ratio), LowerQuartile(ratio),
                        UpperQuartile(ratio)};
}

} // namespace orvant
