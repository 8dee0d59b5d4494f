#pragma once

// The command line of `mvxhost bench`, checked whole before anything runs.

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::module_bench {

struct BenchOptions {
    std::string modulePath;
    std::vector<std::uint32_t> objectCounts; // one population per count, in order
    std::uint32_t rounds = 41;               // of Move, and as many of the floor
};

// Populations a host of many objects meets: one object, a scene, a crowd, a stress test.
inline constexpr std::uint32_t DefaultObjectCounts[] = {1, 1024, 16384, 1048576};
// A 32-bit host's address space holds the records, the movements and the floor's state.
inline constexpr std::uint32_t MaxObjects = 1 << 21;
inline constexpr std::uint32_t MaxRounds = 10001;

// Throws a Failure naming the first bad argument.
BenchOptions ParseBenchOptions(const std::vector<std::string>& args);

} // namespace orvant::mvxhost::module_bench
