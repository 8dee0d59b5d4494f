#pragma once

// The quantile of what the rounds of both step benchmarks measured, and its median and quartiles.
// The native benchmark's quartiles and the medians and quartiles of `mvxhost bench` come from
// this one rule.

#include <vector>

namespace orvant {

// The value below which `fraction` (0 to 1) of the values lie, linear between the two nearest
// ranks; with 4k + 1 values every quartile is one of them. 0 for no values.
double Quantile(std::vector<double> values, double fraction);

inline double LowerQuartile(const std::vector<double>& values) {
    return Quantile(values, 0.25);
}

inline double Median(const std::vector<double>& values) {
    return Quantile(values, 0.5);
}

inline double UpperQuartile(const std::vector<double>& values) {
    return Quantile(values, 0.75);
}

} // namespace orvant
