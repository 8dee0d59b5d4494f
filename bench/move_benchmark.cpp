// Move in nanoseconds per call beside the floor (floor_round.h), for populations of movements
// stepped once a frame, in interleaved rounds; per size the medians, the median ratio Move /
// floor and its quartiles.
//   move_benchmark [--objects N]... [--rounds R]
#include "bench/floor_round.h"
#include "bench/move_round.h"
#include "bench/round_summary.h"
#include "bench/step_population.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace orvant::bench {
namespace {

constexpr std::uint32_t DefaultObjectCounts[] = {1, 1024, 16384, 1048576};
constexpr std::uint32_t MaxObjects = 1 << 24;
constexpr std::uint32_t MaxRounds = 10001;
// Calls per round: long enough for the clock, short enough that the rounds of Move and of the
// floor alternate often.
constexpr std::uint32_t CallsPerRound = 1 << 20;

struct Options {
    std::vector<std::uint32_t> objectCounts;
    std::uint32_t rounds = 41;
};

const char* const Usage = "usage: move_benchmark [--objects N]... [--rounds R]\n";

bool ParseCount(const char* text, std::uint32_t maximum, std::uint32_t& count) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || text[0] == '-' || value < 1 || value > maximum) {
        return false;
    }
    count = static_cast<std::uint32_t>(value);
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; i += 2) {
        std::uint32_t value = 0;
        const bool objects = std::strcmp(argv[i], "--objects") == 0;
        const bool rounds = std::strcmp(argv[i], "--rounds") == 0;
        if ((!objects && !rounds) || i + 1 >= argc ||
            !ParseCount(argv[i + 1], objects ? MaxObjects : MaxRounds, value)) {
            return false;
        }
        if (objects) {
            options.objectCounts.push_back(value);
        } else {
            options.rounds = value;
        }
    }
    if (options.objectCounts.empty()) {
        options.objectCounts.assign(std::begin(DefaultObjectCounts), std::end(DefaultObjectCounts));
    }
    return true;
}

double NsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

// Returns false when Move reported a stopped movement: the default definition moves.
bool Measure(StepPopulation& population, std::uint32_t passes, std::uint32_t rounds,
             RoundSummary& summary) {
    const double calls = static_cast<double>(population.Size()) * passes;
    const std::uint64_t expectedMoved = static_cast<std::uint64_t>(population.Size()) * passes;
    bool allMoved = true;
    double moveNs = 0.0;
    double floorNs = 0.0;
    const auto timeMove = [&] {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t moved = MoveRound(population, passes);
        moveNs = NsSince(start) / calls;
        allMoved = allMoved && moved == expectedMoved;
    };
    const auto timeFloor = [&] {
        const auto start = std::chrono::steady_clock::now();
        FloorRound(population, passes);
        floorNs = NsSince(start) / calls;
    };
    // One untimed round of each brings the objects into the caches.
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
    summary = Summarise(pairs);
    return allMoved;
}

int Run(const Options& options) {
    std::printf("Move beside the floor (cos and sin, angle step, x and y stores, two host "
                "calls),\n%u interleaved rounds per size, ns per call\n",
                options.rounds);
    std::printf("%9s %8s %9s %9s %11s %15s\n", "objects", "passes", "Move", "floor", "Move/floor",
                "quartiles");
    for (const std::uint32_t count : options.objectCounts) {
        StepPopulation population(count);
        const std::uint32_t passes = std::max<std::uint32_t>(1, CallsPerRound / count);
        RoundSummary summary{};
        if (!Measure(population, passes, options.rounds, summary)) {
            std::fputs("move_benchmark: Move reported a stopped movement\n", stderr);
            return 1;
        }
        std::printf("%9u %8u %9.2f %9.2f %11.3f %7.3f - %5.3f\n", count, passes,
                    summary.medianMoveNs, summary.medianFloorNs, summary.medianRatio,
                    summary.lowerQuartileRatio, summary.upperQuartileRatio);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace
} // namespace orvant::bench

int main(int argc, char** argv) {
    orvant::bench::Options options;
    if (!orvant::bench::ParseOptions(argc, argv, options)) {
        std::fputs(orvant::bench::Usage, stderr);
        return 2;
    }
    return orvant::bench::Run(options);
}
