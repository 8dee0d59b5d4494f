/*
 * Reduces timed pairs of rounds to medians and quartiles. Summarise splits the pairs into three
 * lists and hands them to Quantile, which sorts its own copy, so the calls do not disturb one
 * another.
 */
#include "bench/round_summary.h"

#include <algorithm>
#include <cstddef>

namespace orvant::bench {
namespace {

// Linear between the two nearest ranks; with 4k + 1 rounds every quartile is one round.
double Quantile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const double rank = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    // At fraction 1 below is already the last index; the clamp keeps above inside the list.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double weight = rank - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * weight;
}

} // namespace

RoundSummary Summarise(const std::vector<RoundPair>& pairs) {
    std::vector<double> move;
    std::vector<double> floor;
    std::vector<double> ratio;
    for (const RoundPair& pair : pairs) {
        move.push_back(pair.moveNs);
        floor.push_back(pair.floorNs);
        // Divided pair by pair, so the median ratio can differ from the ratio of the medians: 2/1,
        // 9/3 and 4/4 give 2, not 4/3.
        ratio.push_back(pair.moveNs / pair.floorNs);
    }
    return RoundSummary{Quantile(move, 0.5), Quantile(floor, 0.5), Quantile(ratio, 0.5),
                        Quantile(ratio, 0.25), Quantile(ratio, 0.75)};
}

} // namespace orvant::bench
