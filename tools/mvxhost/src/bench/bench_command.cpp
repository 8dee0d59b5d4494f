/*
 * Times Move beside a floor round and prints one table row per population size. runBench parses
 * the options, opens the session and hands each population to measure, which runs the rounds and
 * returns their summary. Both kinds of round work on the same population, so they meet the same
 * objects. The session's faults are asked for last, after the final row.
 */
#include "bench/bench_command.h"

#include <algorithm>
#include <cstdio>

#include "bench/bench_options.h"
#include "bench/floor_round.h"
#include "bench/move_round.h"
#include "bench/round_summary.h"
#include "bench/step_population.h"
#include "platform/clock.h"
#include "platform/runtime_math.h"
#include "session/movement_session.h"
#include "usage_error.h"

namespace bench {
namespace {

// Calls per round: long enough for the performance counter's ticks, short enough that the
// rounds of Move and of the floor alternate often.
constexpr std::uint32_t CallsPerRound = 1 << 20;

class Stopwatch {
public:
    double now() const { return platform::secondsNow(); }
    // The clock counts in seconds, so a difference of 0.002 comes out as 2,000,000 ns.
    double nsSince(double start) const { return (now() - start) * 1e9; }
};

// The two lambdas write moveNs and floorNs by reference and overwrite them on each run. The
// warm-up figures are therefore gone before the first pair is stored, and a pair may be pushed
// only after both lambdas have run in that round.
RoundSummary measure(StepPopulation& population, std::uint32_t passes, std::uint32_t rounds,
                     const platform::RuntimeMath& math) {
    const Stopwatch stopwatch;
    const double calls = static_cast<double>(population.size()) * passes;
    // The product stays within 32 bits because runBench picks passes as 2^20 divided by the size,
    // or 1.
    const std::uint32_t expectedMoved = population.size() * passes;
    double moveNs = 0.0;
    double floorNs = 0.0;
    const auto timeMove = [&] {
        const double start = stopwatch.now();
        const std::uint32_t moved = moveRound(population, passes);
        moveNs = stopwatch.nsSince(start) / calls;
        if (moved != expectedMoved) {
            throw UsageError("Move reported a stopped movement: the default definition moves");
        }
    };
    const auto timeFloor = [&] {
        const double start = stopwatch.now();
        floorRound(population, passes, math);
        floorNs = stopwatch.nsSince(start) / calls;
    };
    // One untimed round of each brings the objects into the caches and the code into memory.
    timeMove();
    timeFloor();
    std::vector<RoundPair> pairs;
    for (std::uint32_t round = 0; round < rounds; ++round) {
        // Alternating which goes first, so that neither always follows the other.
        if (round % 2 == 0) {
            timeMove();
            timeFloor();
        } else {
            timeFloor();
            timeMove();
        }
        pairs.push_back(RoundPair{moveNs, floorNs});
    }
    return summarise(pairs);
}

} // namespace

int runBench(const std::vector<std::string>& args) {
    const BenchOptions options = parseBenchOptions(args);
    const session::MovementSession session(options.modulePath);
    const platform::RuntimeMath math = platform::moduleRuntimeMath();
    if (math.cos == nullptr || math.sin == nullptr) {
        throw UsageError("the C runtime's cos and sin cannot be found");
    }
    std::printf("Move of \"%s\" beside the floor (the module's cos and sin, angle step, x and y "
                "stores, two host calls),\n%u interleaved rounds per size, ns per call\n",
                session.movementName().c_str(), options.rounds);
    std::printf("%9s %8s %9s %9s %11s %15s\n", "objects", "passes", "Move", "floor", "Move/floor",
                "quartiles");
    for (const std::uint32_t count : options.objectCounts) {
        StepPopulation population(session.definition(), count);
        // Keeps a round near 2^20 calls whatever the size: 1000 objects give 1048 passes, so
        // 1,048,000 calls. Above 2^20 objects the quotient is 0, and max still leaves one pass.
        const std::uint32_t passes = std::max<std::uint32_t>(1, CallsPerRound / count);
        const RoundSummary summary = measure(population, passes, options.rounds, math);
        std::printf("%9u %8u %9.2f %9.2f %11.3f %7.3f - %5.3f\n", count, passes,
                    summary.medianMoveNs, summary.medianFloorNs, summary.medianRatio,
                    summary.lowerQuartileRatio, summary.upperQuartileRatio);
        // Pushes each row out as soon as it is measured, since the next size may take a while.
        std::fflush(stdout);
    }
    session.requireNoFaults();
    return 0;
}

} // namespace bench
