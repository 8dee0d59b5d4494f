// The native benchmark's round of Move, through the RunMvtBase interface.
#include "bench/move_round.h"

namespace orvant::bench {

std::uint64_t MoveRound(StepPopulation& population, std::uint32_t passes) {
    const std::size_t count = population.Size();
    RunMvtBase* const* movements = population.movements.data();
    HostObject* objects = population.objects.data();
    std::uint64_t moved = 0;
    for (std::uint32_t pass = 0; pass < passes; ++pass) {
        for (std::size_t index = 0; index < count; ++index) {
            moved += static_cast<std::uint64_t>(movements[index]->Move(&objects[index]));
        }
    }
    return moved;
}

} // namespace orvant::bench
