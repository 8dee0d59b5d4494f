// The native step benchmark (Google Benchmark): Move beside the floor, per population size.
// Move in nanoseconds per call beside the floor (floor_round.h), for populations of the native
// build's movements stepped once a frame. Each repetition of a size times one round of Move and
// one of the floor over the same objects, the two taking turns to go first, and reports as
// counters Move and floor in ns per call and their ratio; the repetitions (41 unless
// --benchmark_repetitions says otherwise) give their medians and quartiles.
//   move_benchmark [--benchmark_repetitions=R] [--benchmark_filter=REGEX] [benchmark flags]
#include "bench/floor_round.h"
#include "bench/interleaved_rounds.h"
#include "bench/move_round.h"
#include "bench/quantile.h"
#include "bench/step_population.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace orvant::bench {
namespace {

constexpr std::int64_t ObjectCounts[] = {1, 1024, 16384, 1048576};
constexpr int DefaultRepetitions = 41;

double NsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

// The rounds of one size after the other. A population stays from one repetition to the next,
// so that every repetition steps the same objects, brought into the caches once.
class StepRounds {
public:
    // One repetition: registered with one iteration, so one round of each.
    void Run(benchmark::State& state);
    bool SawStoppedMovement() const { return sawStoppedMovement_; }

private:
    void Prepare(std::size_t count);

    std::unique_ptr<StepPopulation> population_;
    std::uint32_t passes_ = 0;
    std::uint64_t pairs_ = 0; // of rounds timed on this population
    bool sawStoppedMovement_ = false;
};

void StepRounds::Prepare(std::size_t count) {
    if (population_ != nullptr && population_->Size() == count) {
        return;
    }
    population_.reset(); // the old objects go before the new ones take their memory
    population_ = std::make_unique<StepPopulation>(count);
    passes_ = PassesPerRound(static_cast<std::uint32_t>(count));
    pairs_ = 0;
    // One untimed round of each brings the objects into the caches.
    MoveRound(*population_, passes_);
    FloorRound(*population_, passes_);
}

void StepRounds::Run(benchmark::State& state) {
    Prepare(static_cast<std::size_t>(state.range(0)));
    StepPopulation& population = *population_;
    const double calls = static_cast<double>(population.Size()) * passes_;
    const std::uint64_t expectedMoved = static_cast<std::uint64_t>(population.Size()) * passes_;
    bool allMoved = true;
    const auto timeMove = [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t moved = MoveRound(population, passes_);
        const double nanoseconds = NsSince(start) / calls;
        allMoved = allMoved && moved == expectedMoved;
        return nanoseconds;
    };
    const auto timeFloor = [&] {
        const auto start = std::chrono::steady_clock::now();
        FloorRound(population, passes_);
        return NsSince(start) / calls;
    };
    RoundPair pair{};
    for (auto _ : state) {
        pair = TimePair(pairs_, timeMove, timeFloor);
        ++pairs_;
    }
    if (!allMoved) {
        sawStoppedMovement_ = true;
        state.SkipWithError("Move reported a stopped movement: the default definition moves");
        return;
    }
    state.counters["Move_ns"] = pair.moveNs;
    state.counters["floor_ns"] = pair.floorNs;
    state.counters["Move/floor"] = pair.Ratio();
}

// Given on the command line, the number of repetitions is the flag's: registered, it would
// override the flag.
bool RepetitionsGiven(int argc, char** argv) {
    constexpr const char Flag[] = "--benchmark_repetitions=";
    return std::any_of(argv + 1, argv + argc, [&](const char* argument) {
        return std::strncmp(argument, Flag, sizeof Flag - 1) == 0;
    });
}

} // namespace
} // namespace orvant::bench

int main(int argc, char** argv) {
    using namespace orvant::bench;
    StepRounds rounds;
    benchmark::internal::Benchmark* step = benchmark::RegisterBenchmark(
        "Step", [&rounds](benchmark::State& state) { rounds.Run(state); });
    for (const std::int64_t count : ObjectCounts) {
        step->Arg(count);
    }
    step->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("lower_quartile", orvant::LowerQuartile)
        ->ComputeStatistics("upper_quartile", orvant::UpperQuartile);
    if (!RepetitionsGiven(argc, argv)) {
        step->Repetitions(DefaultRepetitions);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (rounds.SawStoppedMovement()) {
        std::fputs("move_benchmark: Move reported a stopped movement\n", stderr);
        return 1;
    }
    return 0;
}
