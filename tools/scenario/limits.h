#pragma once

// What a scenario is held to, the same on the command line and on the page: its numbers, and the
// columns of its run's CSV.

#include <cstdint>

namespace scenario {

inline constexpr std::uint32_t MaxSteps = 1000000;
inline constexpr std::uint32_t DefaultSteps = 100;

// The definition's stored record: its size in bytes.
inline constexpr std::uint32_t RecordSize = 41;

// The CSV's header line, without its line end: one row per step follows it.
inline constexpr char CsvHeader[] = "step,x,y,moving";

} // namespace scenario
