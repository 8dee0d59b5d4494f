// The one quantile rule of both step benchmarks.
#include "bench/quantile.h"

#include <algorithm>
#include <cstddef>

namespace orvant {

double Quantile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // Four values at fraction 0.25 give rank 0.75, so the result lies three quarters of the way
    // from the first to the second: 10, 20, 30, 40 give 17.5.
    const double rank = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double weight = rank - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * weight;
}

} // namespace orvant
