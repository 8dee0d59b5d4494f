/*
 * Splits the pairs into three lists and takes quantiles of each. The ratio is formed per pair
 * before the median: moves 10, 30, 20 over floors 10, 10, 20 give 1, not 20 / 10.
 */
#include "bench/round_summary.h"

#include "bench/quantile.h"

namespace bench {

RoundSummary summarise(const std::vector<RoundPair>& pairs) {
    std::vector<double> move;
    std::vector<double> floor;
    std::vector<double> ratio;
    for (const RoundPair& pair : pairs) {
        move.push_back(pair.moveNs);
        floor.push_back(pair.floorNs);
        ratio.push_back(pair.moveNs / pair.floorNs);
    }
    return RoundSummary{orvant::Quantile(move, 0.5), orvant::Quantile(floor, 0.5),
                        orvant::Quantile(ratio, 0.5), orvant::Quantile(ratio, 0.25),
                        orvant::Quantile(ratio, 0.75)};
}

} // namespace bench
