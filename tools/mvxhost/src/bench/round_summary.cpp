#include "bench/round_summary.h"

#include <algorithm>

namespace bench {
namespace {

// Linear between the two nearest ranks; with 4k + 1 rounds every quartile is one round.
double quantile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const double rank = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double weight = rank - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * weight;
}

} // namespace

RoundSummary summarise(const std::vector<RoundPair>& pairs) {
    std::vector<double> move;
    std::vector<double> floor;
    std::vector<double> ratio;
    for (const RoundPair& pair : pairs) {
        move.push_back(pair.moveNs);
        floor.push_back(pair.floorNs);
        ratio.push_back(pair.moveNs / pair.floorNs);
    }
    return RoundSummary{quantile(move, 0.5), quantile(floor, 0.5), quantile(ratio, 0.5),
                        quantile(ratio, 0.25), quantile(ratio, 0.75)};
}

} // namespace bench
