#pragma once
// What the checks start from: definitions, records and started runs.

#include "contract/stored_record.h"
#include "fakes/host_object.h"
#include "fakes/host_values.h"
#include "module_calls/allocation_counter.h"
#include "module_calls/definition.h"
#include "module_calls/module.h"
#include "module_calls/prop_value.h"
#include "module_calls/runtime_movement.h"
#include "session/hosted_movement.h"
#include "validate/check.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvant::mvxhost::validate {

// What every check of a suite reaches: the loaded module, its allocator's counts and the movement
// the suite creates. A random check's generator comes from Suite::RunRandom.
struct Context {
    module_calls::Module& module;
    module_calls::AllocationCounter& allocations;
    std::uint32_t movementId;
    // After each check's name where the module offers several movements: " [0x...]".
    std::string label;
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

// What a check says when the module made nothing, said in one place each.
constexpr const char* NoDefinition = "CreateMvt gave null";
constexpr const char* NoRuntimeMovement = "CreateRunMvt gave null";
constexpr const char* NoClone = "Clone gave null";
constexpr const char* NoValue = "GetPropertyValue gave null";
constexpr const char* RecordRefused = "Load refused the record";

// Whether everything was made; a failed check says `refusal` once.
template <typename... Made>
bool AllMade(Check& c, const std::string& refusal, const Made&... made) {
    return c.Expect((static_cast<bool>(made) && ...), refusal);
}

// Whether the module wrote nothing past a value the host made and handed to it; `call` says
// which call had it ("property 0x00052007 set to 5: SetPropertyValue").
bool ExpectNothingPast(Check& c, const fakes::HostValue& value, const std::string& call);

// A new definition of the suite's movement (null when CreateMvt made none).
module_calls::Owned<module_calls::Definition> NewDefinition(const Context& context);
// The same in a check: a null one fails `c` with NoDefinition, the one refusal of every check.
module_calls::Owned<module_calls::Definition> NewDefinition(Check& c, const Context& context);

// A stored record of the size the module's own Save gives.
using RecordBytes = std::vector<std::uint8_t>;
// What Save with a null buffer stores in its size location (0 when it does not answer 1).
std::uint32_t SavedSize(const module_calls::Definition& definition);
// The record Save writes at that size; empty when Save does not answer 1 with it.
RecordBytes SavedRecord(const module_calls::Definition& definition);

// Saves into `record`; false when Save did not answer 1 with size 41.
bool Save(const module_calls::Definition& definition, Record& record);
bool Load(const module_calls::Definition& definition, const Record& record);

// The definition a run is made from: made before its runtime movement and deleted after it, and
// laid out before it, as the host keeps them.
struct RunDefinition {
    module_calls::Owned<module_calls::Definition> definition;
};

// One runtime movement initialised from a definition loaded with a record (or left at its
// defaults).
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
// object. Ready() is false when either could not be made.
struct TwinRuns {
    explicit TwinRuns(const module_calls::Definition& definition);

    bool Ready() const { return first && second; }

    fakes::HostObject firstObject;
    fakes::HostObject secondObject;
    module_calls::Owned<module_calls::RuntimeMovement> first;
    module_calls::Owned<module_calls::RuntimeMovement> second;
};

// A started run: null when the definition or the runtime movement could not be made, or Load
// refused the record, with `c` failed for the reason ("CreateMvt gave null", "Load refused the
// record", "CreateRunMvt gave null").
std::unique_ptr<Run> StartRun(Check& c, const Context& context, const Record& record);
// The same from a record of any size (none: the definition's defaults).
std::unique_ptr<Run> StartRun(Check& c, const Context& context, const RecordBytes* record);

} // namespace orvant::mvxhost::validate
