#pragma once
// What the checks start from: definitions, records and started runs.

#include "contract/stored_record.h"
#include "fakes/host_object.h"
#include "fakes/host_values.h"
#include "host/allocation_counter.h"
#include "host/definition.h"
#include "host/module.h"
#include "host/prop_value.h"
#include "host/runtime_movement.h"
#include "session/hosted_movement.h"
#include "validate/check.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace validate {

struct Context {
    host::Module& module;
    host::AllocationCounter& allocations;
    std::uint32_t seed;
};

// A signed value's 32 bits, to compare with what the module stores unsigned.
inline std::uint32_t U(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

using Record = std::array<std::uint8_t, contract::record::Size>;

std::uint32_t WordAt(const Record& record, std::uint32_t offset);
void PutWord(Record& record, std::uint32_t offset, std::uint32_t value);
// The default record with some words replaced: {offset, value} pairs.
Record RecordWith(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> words);
std::string DescribeRecord(const Record& record);

// What a check says when CreateMvt made no definition.
constexpr const char* NoDefinition = "CreateMvt gave null";

host::Owned<host::Definition> NewDefinition(const Context& context);

// Whether every definition (or runtime movement) was made; a failed check says CreateMvt gave
// null.
template <typename... Made>
bool DefinitionsMade(Check& c, const Made&... made) {
    return c.Expect((static_cast<bool>(made) && ...), NoDefinition);
}
// Saves into `record`; false when Save did not answer 1 with size 41.
bool Save(const host::Definition& definition, Record& record);
bool Load(const host::Definition& definition, const Record& record);

// The definition a run is made from: made before its runtime movement and deleted after it, and
// laid out before it, as the host keeps them.
struct RunDefinition {
    host::Owned<host::Definition> definition;
};

// One runtime movement initialised from a definition loaded with `record`.
struct Run : RunDefinition, session::HostedMovement {
    bool Ready() const { return definition && movement; }

    struct Step {
        std::int32_t result;
        std::int32_t x;
        std::int32_t y;
    };
    // One Move; `routineFault` says what was wrong with the routines it called.
    Step StepOnce();
    std::string routineFault;

    // The eight values the get codes 2354 to 2361 report, in code order.
    std::array<std::int32_t, 8> Parameters();
};

std::string DescribeParameters(const std::array<std::int32_t, 8>& values);

// Two runtime movements made from one definition and initialised from it, each with its own
// object. `ready` is false when either could not be made.
struct TwinRuns {
    explicit TwinRuns(const host::Definition& definition);

    bool Ready() const { return first && second; }

    fakes::HostObject firstObject;
    fakes::HostObject secondObject;
    host::Owned<host::RuntimeMovement> first;
    host::Owned<host::RuntimeMovement> second;
};

// Null when the definition or the runtime movement could not be made, with
// the reason in `why`.
std::unique_ptr<Run> StartRun(const Context& context, const Record& record, std::string& why);

// Whether every run was started; a failed check says why not (startRun's `why`).
template <typename... Runs>
bool RunsStarted(Check& c, const std::string& why, const Runs&... runs) {
    return c.Expect(((runs != nullptr) && ...), why);
}

} // namespace validate
