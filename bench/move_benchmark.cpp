// Move in nanoseconds per call for 1, 1,024 and 1,048,576 movements stepped in a loop, beside
// the floor: the same loop over the same data doing only what no step can avoid (advance the
// angle within one turn, one cosine, one sine, the two host calls). Ends with the ratio Move /
// floor per size.
#include "bench/step_population.h"
#include "runtime/motion_constants.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace orvant::bench {
namespace {

void SetPerCallCounter(benchmark::State& state, std::size_t calls) {
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(calls),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// The host's frame: every movement stepped once, through the host's interface.
void BM_Move(benchmark::State& state) {
    StepPopulation population(static_cast<std::size_t>(state.range(0)));
    const std::size_t count = population.Size();
    RunMvtBase* const* movements = population.movements.data();
    HostObject* objects = population.objects.data();
    for (auto _ : state) {
        std::int32_t moved = 0;
        for (std::size_t index = 0; index < count; ++index) {
            moved += movements[index]->Move(&objects[index]);
        }
        benchmark::DoNotOptimize(moved);
        benchmark::ClobberMemory();
    }
    SetPerCallCounter(state, count);
}

void BM_Floor(benchmark::State& state) {
    StepPopulation population(static_cast<std::size_t>(state.range(0)));
    const std::size_t count = population.Size();
    RunMvtBase* const* movements = population.movements.data();
    HostObject* objects = population.objects.data();
    for (auto _ : state) {
        // Both results are used, in a register: a sink in memory on every call costs more than
        // the floor itself on some machines.
        double used = 0.0;
        for (std::size_t index = 0; index < count; ++index) {
            auto& movement = *static_cast<CircularRunMvt*>(movements[index]);
            HostObject* object = &objects[index];
            const double cosine = std::cos(movement.angle);
            const double sine = std::sin(movement.angle);
            used = used + cosine;
            used = used + sine;
            // Kept within one turn as Move keeps it: the cost of a cosine and a sine grows
            // with the size of the angle.
            double angle = movement.angle + movement.angularStep;
            if (angle > TwoPi) {
                angle = angle - TwoPi;
            }
            movement.angle = angle;
            object->routines->ReportMotion(object, 1);
            object->routines->CompleteStep(object);
        }
        benchmark::DoNotOptimize(used);
        benchmark::ClobberMemory();
    }
    SetPerCallCounter(state, count);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(1024)->Arg(1048576)->Unit(benchmark::kNanosecond);
}

BENCHMARK(BM_Move)->Apply(Sizes);
BENCHMARK(BM_Floor)->Apply(Sizes);

// The console table, then one line per size with the ratio of the two per-call times (the
// medians when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!single && !median) {
                continue;
            }
            const std::string& family = run.run_name.function_name;
            const std::string& size = run.run_name.args;
            const auto calls = std::stod(size);
            const double perCall = run.GetAdjustedRealTime() / calls; // ns
            (family == "BM_Move" ? move_ : floor_)[static_cast<std::uint64_t>(calls)] = perCall;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [calls, movePerCall] : move_) {
            const auto floor = floor_.find(calls);
            if (floor == floor_.end()) {
                continue;
            }
            std::printf("%8llu movements: Move %.2f ns/call, floor %.2f ns/call, "
                        "Move/floor %.3f\n",
                        static_cast<unsigned long long>(calls), movePerCall, floor->second,
                        movePerCall / floor->second);
        }
    }

private:
    std::map<std::uint64_t, double> move_;
    std::map<std::uint64_t, double> floor_;
};

} // namespace
} // namespace orvant::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    orvant::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
