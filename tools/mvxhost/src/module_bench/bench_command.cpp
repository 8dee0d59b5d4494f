// mvxhost bench on the real module, in the rounds both step benchmarks take (bench/ at the root).
#include "module_bench/bench_command.h"

#include "bench/interleaved_rounds.h"
#include "failure.h"
#include "module_bench/bench_options.h"
#include "module_bench/module_floor_round.h"
#include "module_bench/module_move_round.h"
#include "module_bench/module_population.h"
#include "platform/clock.h"
#include "platform/runtime_math.h"
#include "session/movement_session.h"

#include <cstdio>
#include <vector>

namespace orvant::mvxhost::module_bench {
namespace {

// Nanoseconds since `start`, a reading of the platform's monotonic clock in seconds.
double NsSince(double start) {
    return (platform::SecondsNow() - start) * 1e9;
}

// Times both kinds of round over one population and sums the pairs up. Every time is per call:
// 1024 objects in 10 passes are 10240 calls, so a round of 204800 ns counts as 20 ns.
orvant::RoundSummary Measure(ModulePopulation& population, std::uint32_t passes,
                             std::uint32_t rounds, const platform::RuntimeMath& math) {
    const double calls = static_cast<double>(population.Size()) * passes;
    const std::uint32_t expectedMoved = population.Size() * passes;
    const auto timeMove = [&] {
        const double start = platform::SecondsNow();
        // The count of moved objects is checked only after the clock has been read, so the check
        // is not timed. It must equal objects times passes, because a stopped movement would do
        // less work and make Move look faster than it is.
        const std::uint32_t moved = MoveRound(population, passes);
        const double nanoseconds = NsSince(start) / calls;
        if (moved != expectedMoved) {
            throw Failure("Move reported a stopped movement: the default definition moves");
        }
        return nanoseconds;
    };
    const auto timeFloor = [&] {
        const double start = platform::SecondsNow();
        FloorRound(population, passes, math);
        return NsSince(start) / calls;
    };
    // One untimed round of each brings the objects into the caches and the code into memory.
    timeMove();
    // The results of both warm-up rounds are dropped; only the pairs below enter the summary.
    timeFloor();
    std::vector<orvant::RoundPair> pairs;
    for (std::uint32_t round = 0; round < rounds; ++round) {
        // Move and floor of one round are timed as a pair, so a ratio compares times taken close
        // together.
        pairs.push_back(orvant::TimePair(round, timeMove, timeFloor));
    }
    return orvant::SummariseRounds(pairs);
}

} // namespace

int RunBench(const std::vector<std::string>& args) {
    const BenchOptions options = ParseBenchOptions(args);
    const session::MovementSession session(options.modulePath);
    const platform::RuntimeMath math = platform::ModuleRuntimeMath();
    // The floor calls both through these pointers without a check, so a missing one ends the
    // command before anything is measured.
    if (math.cos == nullptr || math.sin == nullptr) {
        throw Failure("the C runtime's cos and sin cannot be found");
    }
    std::printf("Move of \"%s\" beside the floor (the module's cos and sin, angle step, x and y "
                "stores, two host calls),\n%u interleaved rounds per size, ns per call\n",
                session.MovementName().c_str(), options.rounds);
    std::printf("%9s %8s %9s %9s %11s %15s\n", "objects", "passes", "Move", "floor", "Move/floor",
                "quartiles");
    for (const std::uint32_t count : options.objectCounts) {
        // Made anew for each count and destroyed at the end of the turn, so two populations never
        // exist side by side.
        ModulePopulation population(session.Definition(), count);
        const std::uint32_t passes = orvant::PassesPerRound(count);
        const orvant::RoundSummary summary = Measure(population, passes, options.rounds, math);
        std::printf("%9u %8u %9.2f %9.2f %11.3f %7.3f - %5.3f\n", count, passes,
                    summary.medianMoveNs, summary.medianFloorNs, summary.medianRatio,
                    summary.lowerQuartileRatio, summary.upperQuartileRatio);
        // Standard output is buffered, so without this a finished row could stay unseen while the
        // next size is running.
        std::fflush(stdout);
    }
    session.RequireNoFaults();
    return 0;
}

} // namespace orvant::mvxhost::module_bench
