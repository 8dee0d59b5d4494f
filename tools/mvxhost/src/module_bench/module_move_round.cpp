// mvxhost bench's round of Move: each call reads the movement's table, as a host's does.
#include "module_bench/module_move_round.h"

#include "contract/run_mvt_base.h"
#include "platform/calling_convention.h"

namespace orvant::mvxhost::module_bench {
namespace {

using MoveFunction = std::int32_t(MVX_THISCALL*)(void* movement, void* hostObject);

static_assert(contract::run::Move.argumentWords == 1, "Move takes the host's object alone");

// The table is read from the object on every call, as a host's virtual call reads it.
std::int32_t CallMove(void* movement, void* hostObject) {
    const void* const* table = *static_cast<const void* const* const*>(movement);
    const auto move =
        reinterpret_cast<MoveFunction>(const_cast<void*>(table[contract::run::Move.position - 1]));
    return move(movement, hostObject);
}

} // namespace

std::uint32_t MoveRound(ModulePopulation& population, std::uint32_t passes) {
    const std::uint32_t count = population.Size();
    std::uint32_t moved = 0;
    for (std::uint32_t pass = 0; pass < passes; ++pass) {
        for (std::uint32_t index = 0; index < count; ++index) {
            moved += static_cast<std::uint32_t>(
                CallMove(population.Movement(index), population.Record(index)));
        }
    }
    return moved;
}

} // namespace orvant::mvxhost::module_bench
