#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "contract/stored_record.h"
#include "host/allocation_counter.h"
#include "host/definition.h"
#include "host/host_object.h"
#include "host/host_values.h"
#include "host/module.h"
#include "host/prop_value.h"
#include "host/runtime_movement.h"

namespace validate {

struct Context {
    host::Module& module;
    host::AllocationCounter& allocations;
    std::uint32_t seed;
};

using Record = std::array<std::uint8_t, contract::record::Size>;

std::uint32_t wordAt(const Record& record, std::uint32_t offset);
void putWord(Record& record, std::uint32_t offset, std::uint32_t value);
// The default record with some words replaced: {offset, value} pairs.
Record recordWith(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> words);
std::string describeRecord(const Record& record);

host::Owned<host::Definition> newDefinition(const Context& context);
// Saves into `record`; false when Save did not answer 1 with size 41.
bool save(const host::Definition& definition, Record& record);
bool load(const host::Definition& definition, const Record& record);

// One runtime movement initialised from a definition loaded with `record`.
struct Run {
    host::Owned<host::Definition> definition;
    host::Owned<host::RuntimeMovement> movement;
    host::HostObject object;

    bool ready() const { return definition && movement; }
    std::int32_t move() { return movement->move(object.record()); }
    std::int32_t action(std::int32_t code, std::int32_t parameter) {
        return movement->action(object.record(), code, parameter);
    }

    struct Step {
        std::int32_t result;
        std::int32_t x;
        std::int32_t y;
    };
    // One Move; `routineFault` says what was wrong with the routines it called.
    Step step();
    std::string routineFault;

    // The eight values the get codes 2354 to 2361 report, in code order.
    std::array<std::int32_t, 8> parameters();
};

std::string describeParameters(const std::array<std::int32_t, 8>& values);

// Two runtime movements made from one definition and initialised from it, each with its own
// object. `ready` is false when either could not be made.
struct TwinRuns {
    explicit TwinRuns(const host::Definition& definition);

    bool ready() const { return first && second; }

    host::HostObject firstObject;
    host::HostObject secondObject;
    host::Owned<host::RuntimeMovement> first;
    host::Owned<host::RuntimeMovement> second;
};

// Null when the definition or the runtime movement could not be made, with
// the reason in `why`.
std::unique_ptr<Run> startRun(const Context& context, const Record& record, std::string& why);

} // namespace validate
