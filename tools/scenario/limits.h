#pragma once

#include <cstdint>

// The numbers a scenario is held to, the same on the command line and on the page.
namespace scenario {

inline constexpr std::uint32_t MaxSteps = 1000000;
inline constexpr std::uint32_t DefaultSteps = 100;

// The definition's stored record: its size in bytes.
inline constexpr std::uint32_t RecordSize = 41;

} // namespace scenario
