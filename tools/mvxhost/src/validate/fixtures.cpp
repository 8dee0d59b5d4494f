// The definitions, records and runs the checks start from.
#include "validate/fixtures.h"

#include "contract/exports.h"
#include "scenario/action_code.h"

#include <cstdio>
#include <cstring>

namespace orvant::mvxhost::validate {

// Reads four bytes, lowest first: B4 00 00 00 gives 180. Each byte is widened to unsigned before
// the shift, since shifting a promoted int by 24 could reach its sign bit. The offset is not
// checked; offset + 3 must lie inside the record.
std::uint32_t WordAt(const Record& record, std::uint32_t offset) {
    return static_cast<std::uint32_t>(record[offset]) |
           static_cast<std::uint32_t>(record[offset + 1]) << 8 |
           static_cast<std::uint32_t>(record[offset + 2]) << 16 |
           static_cast<std::uint32_t>(record[offset + 3]) << 24;
}

// The inverse of WordAt, with the same limit on the offset. The cast keeps the low eight bits of
// each shifted value, so U(-90), 0xFFFFFFA6, is stored as A6 FF FF FF.
void PutWord(Record& record, std::uint32_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// An empty list gives the plain default record. Pairs are applied in order, so the later of two
// pairs with the same or overlapping offsets wins.
Record RecordWith(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> words) {
    Record record;
    for (std::uint32_t i = 0; i < contract::record::Size; ++i) {
        record[i] = contract::record::DefaultRecord[i];
    }
    for (const auto& [offset, value] : words) {
        PutWord(record, offset, value);
    }
    return record;
}

std::string DescribeRecord(const Record& record) {
    std::string text;
    for (std::uint8_t byte : record) {
        // Two hex digits and the terminating zero need three of the four bytes.
        char part[4];
        std::snprintf(part, sizeof part, "%02X", byte);
        text += (text.empty() ? "" : " ");
        text += part;
    }
    return text;
}

// A negative index means the guard bytes after the value are unchanged. Otherwise it is the first
// changed byte, which the message names along with the size the module should have kept to.
bool ExpectNothingPast(Check& c, const fakes::HostValue& value, const std::string& call) {
    const int written = value.FirstWrittenGuard();
    return c.Expect(written < 0, call + " wrote past the host's " + std::to_string(value.Extent()) +
                                     "-byte value: its byte " + std::to_string(written) +
                                     ", a guard byte, was changed");
}

module_calls::Owned<module_calls::Definition> NewDefinition(const Context& context) {
    return module_calls::Owned<module_calls::Definition>(
        module_calls::Definition(context.module.CreateMvt(context.movementId)));
}

// The null definition is still returned after the failure, so the caller must test it and leave
// before using it.
module_calls::Owned<module_calls::Definition> NewDefinition(Check& c, const Context& context) {
    module_calls::Owned<module_calls::Definition> definition = NewDefinition(context);
    c.Expect(static_cast<bool>(definition), NoDefinition);
    return definition;
}

// Asks for the size only: the null buffer gives Save nowhere to put the record. A refusal comes
// back as 0, which SavedRecord treats as no record.
std::uint32_t SavedSize(const module_calls::Definition& definition) {
    std::uint32_t size = 0;
    return definition.Save(nullptr, &size) == 1 ? size : 0;
}

// Calls Save twice, for the size and then for the bytes. A size of 41 gives a buffer of 105, so a
// Save that writes a little too much stays inside it.
RecordBytes SavedRecord(const module_calls::Definition& definition) {
    const std::uint32_t size = SavedSize(definition);
    // Room past the record, as in Save above.
    RecordBytes buffer(size + 64);
    std::uint32_t written = 0;
    // `written` starts at 0, so a Save that answers 1 without storing a size is refused as well.
    // Both calls must agree on the size.
    if (size == 0 || definition.Save(buffer.data(), &written) != 1 || written != size) {
        return RecordBytes();
    }
    buffer.resize(size);
    return buffer;
}

bool Save(const module_calls::Definition& definition, Record& record) {
    // Room past the record: a Save that writes more is for the guarded check to tell, and must
    // not overwrite the checks' own stack.
    std::array<std::uint8_t, contract::record::Size + 64> buffer{};
    // Starts from the caller's bytes, so any byte Save does not write comes back as it was and a
    // test can spot it by a fill pattern.
    std::memcpy(buffer.data(), record.data(), record.size());
    std::uint32_t size = 0;
    const std::int32_t result = definition.Save(buffer.data(), &size);
    // Copied back even when the result is false; the extra 64 bytes are dropped.
    std::memcpy(record.data(), buffer.data(), record.size());
    return result == 1 && size == contract::record::Size;
}

bool Load(const module_calls::Definition& definition, const Record& record) {
    return definition.Load(record.data(), contract::record::Size) == 1;
}

// Runs one Move and judges the host routines it called: ReportMotion with the same value Move
// returns, then CompleteStep, both with this run's HostObject. The text is cleared on each step,
// so a caller must read it before the next one.
Run::Step Run::StepOnce() {
    fakes::RoutineLog& log = object.Log();
    // Leaves only this Move's calls in the log, as the count of exactly two requires.
    log.Clear();
    Step result{};
    result.result = Move();
    result.x = object.X();
    result.y = object.Y();
    routineFault.clear();
    // The tests form a chain that keeps the first fault. The count is tested before calls[0] and
    // calls[1] are read, so the later branches can rely on both entries.
    if (log.unexpected != 0) {
        routineFault =
            "the routine at byte " + std::to_string(log.unexpectedOffset) + " was called";
    } else if (log.count != 2 || log.calls[0].completeStep || !log.calls[1].completeStep) {
        routineFault = "expected ReportMotion then CompleteStep, got " + std::to_string(log.count) +
                       " routine calls";
    } else if (log.calls[0].moving != result.result) {
        routineFault = "ReportMotion was given " + std::to_string(log.calls[0].moving) +
                       " for a Move that returned " + std::to_string(result.result);
    } else if (log.calls[0].hostObject != object.Record() ||
               log.calls[1].hostObject != object.Record()) {
        routineFault = "a routine was given another HostObject";
    }
    const int foreign = object.FirstForeignWrite();
    // A foreign write is reported only when the routines were in order, so it does not replace an
    // earlier fault.
    if (routineFault.empty() && foreign >= 0) {
        routineFault = "HostObject byte " + std::to_string(foreign) + " was written";
    }
    return result;
}

std::array<std::int32_t, 8> Run::Parameters() {
    std::array<std::int32_t, 8> values{};
    for (int i = 0; i < 8; ++i) {
        // Relies on the eight get codes being consecutive from GetCentreX: index 2 is 2354 + 2,
        // code 2356, the angular velocity.
        values[i] = Action(scenario::action::GetCentreX + i, 0);
    }
    return values;
}

// The names must stay in the order Parameters fills its values. Checks compare these texts, so one
// failure shows all eight values by name.
std::string DescribeParameters(const std::array<std::int32_t, 8>& values) {
    static const char* const names[8] = {"centreX",         "centreY",        "angularVelocity",
                                         "angle",           "radius",         "spiralVelocity",
                                         "minSpiralRadius", "maxSpiralRadius"};
    std::string text;
    for (int i = 0; i < 8; ++i) {
        text += (i == 0 ? "" : " ");
        text += std::string(names[i]) + "=" + std::to_string(values[i]);
    }
    return text;
}

// The two objects are declared before the movements and so are destroyed after them. Neither
// movement is initialised unless both were made; the caller has to test Ready() first.
TwinRuns::TwinRuns(const module_calls::Definition& definition)
    : first(module_calls::RuntimeMovement(definition.CreateRunMvt())),
      second(module_calls::RuntimeMovement(definition.CreateRunMvt())) {
    if (Ready()) {
        first->Initialize(definition.Object(), firstObject.Record());
        second->Initialize(definition.Object(), secondObject.Record());
    }
}

namespace {

// A started run, or null with `c` failed for the reason.
std::unique_ptr<Run> Started(Check& c, const Context& context, const std::uint8_t* record,
                             std::uint32_t size) {
    // Each early return drops the run and with it whatever had been made so far.
    auto run = std::make_unique<Run>();
    run->definition.Reset(NewDefinition(context).Release());
    if (!run->definition) {
        c.Fail(NoDefinition);
        return nullptr;
    }
    // A null record skips Load and keeps the definition's defaults. Loading has to come before
    // Initialize, which hands the definition's values to the movement.
    if (record != nullptr && run->definition->Load(record, size) != 1) {
        c.Fail(RecordRefused);
        return nullptr;
    }
    run->movement.Reset(module_calls::RuntimeMovement(run->definition->CreateRunMvt()));
    if (!run->movement) {
        c.Fail(NoRuntimeMovement);
        return nullptr;
    }
    run->movement->Initialize(run->definition->Object(), run->object.Record());
    // Drops any routine calls logged during Initialize, so a started run begins with an empty log.
    run->object.Log().Clear();
    return run;
}

} // namespace

std::unique_ptr<Run> StartRun(Check& c, const Context& context, const Record& record) {
    return Started(c, context, record.data(), contract::record::Size);
}

std::unique_ptr<Run> StartRun(Check& c, const Context& context, const RecordBytes* record) {
    return record == nullptr
               ? Started(c, context, nullptr, 0)
               : Started(c, context, record->data(), static_cast<std::uint32_t>(record->size()));
}

} // namespace orvant::mvxhost::validate
