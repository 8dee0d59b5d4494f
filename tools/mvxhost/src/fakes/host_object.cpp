// The host object's bytes and the routines the module calls back.
#include "fakes/host_object.h"

#include "platform/calling_convention.h"

#include <cstring>
#include <utility>

namespace orvant::mvxhost::fakes {
namespace {

// The table ends with the CompleteStep entry. Entries are 4 bytes wide, so a routine's slot is its
// offset divided by 4.
constexpr std::uint32_t RoutineTableBytes = contract::host::CompleteStepOffset + 4;
constexpr std::uint32_t RoutineSlots = RoutineTableBytes / 4;
// Where the record keeps a pointer back to its log: host-private bytes that
// the module never touches.
constexpr std::uint32_t LogOffset = 16;

// The filler depends on the offset, so neighbouring bytes differ: offset 0 gives 0xA5 and offset 1
// gives 0xA2. The constructor writes it and FirstForeignWrite computes it again to compare.
std::uint8_t PatternByte(std::uint32_t offset) {
    return static_cast<std::uint8_t>(0xA5 ^ (offset * 7));
}

bool IsModuleField(std::uint32_t offset) {
    for (std::uint32_t field :
         {contract::host::XOffset, contract::host::YOffset, contract::host::SpeedOffset}) {
        if (offset >= field && offset < field + 4) {
            return true;
        }
    }
    return false;
}

// Each pointer is given 4 bytes, which fits a 32-bit build.
bool IsHostField(std::uint32_t offset) {
    return (offset >= contract::host::RoutinesOffset &&
            offset < contract::host::RoutinesOffset + 4) ||
           (offset >= LogOffset && offset < LogOffset + 4);
}

RoutineLog& LogOf(void* hostObject) {
    RoutineLog* log = nullptr;
    // The pointer's own bytes, as the record keeps them.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    std::memcpy(&log, static_cast<std::uint8_t*>(hostObject) + LogOffset, sizeof log);
    return *log;
}

// The count goes on rising after the log is full while the later calls are not stored, so a reader
// must stop at Capacity.
void Note(void* hostObject, bool completeStep, std::int32_t moving) {
    RoutineLog& log = LogOf(hostObject);
    if (log.count < RoutineLog::Capacity) {
        log.calls[log.count] = RoutineLog::Call{completeStep, moving, hostObject};
    }
    ++log.count;
}

std::int32_t MVX_CDECL ReportMotion(void* hostObject, std::int32_t moving) {
    Note(hostObject, false, moving);
    return 0;
}

std::int32_t MVX_CDECL CompleteStep(void* hostObject) {
    Note(hostObject, true, 0);
    return 0;
}

// Any other routine of the table: records which one was called.
template <std::uint32_t Slot>
std::int32_t MVX_CDECL UnexpectedRoutine(void* hostObject) {
    // Each slot has its own instantiation, because the call does not say which entry it came
    // through. The counter adds up, while the offset holds only the latest call.
    RoutineLog& log = LogOf(hostObject);
    ++log.unexpected;
    log.unexpectedOffset = Slot * 4;
    return 0;
}

template <std::uint32_t... Slots>
struct RoutineTable {
    const void* slots[sizeof...(Slots)] = {
        reinterpret_cast<const void*>(&UnexpectedRoutine<Slots>)...};
};

template <std::uint32_t... Slots>
RoutineTable<Slots...> MakeTable(std::integer_sequence<std::uint32_t, Slots...> /*unused*/) {
    return RoutineTable<Slots...>();
}

const void* const* HostRoutineTable() {
    // Built on the first call and kept at one address from then on, which FirstForeignWrite relies
    // on when it compares pointers.
    static auto table = [] {
        // All slots start with the recording fallback and the two expected routines then replace
        // theirs, so no entry is left null.
        auto made = MakeTable(std::make_integer_sequence<std::uint32_t, RoutineSlots>());
        made.slots[contract::host::ReportMotionOffset / 4] =
            reinterpret_cast<const void*>(&ReportMotion);
        made.slots[contract::host::CompleteStepOffset / 4] =
            reinterpret_cast<const void*>(&CompleteStep);
        return made;
    }();
    return table.slots;
}

} // namespace

HostObject::HostObject() {
    // The pattern must go in first, since it covers the whole record and would wipe out the
    // pointers and zeroed fields set below.
    for (std::uint32_t i = 0; i < RecordBytes; ++i) {
        bytes_[i] = PatternByte(i);
    }
    const void* const* routines = HostRoutineTable();
    std::memcpy(bytes_ + contract::host::RoutinesOffset, &routines, sizeof routines);
    // The record holds the address of this object's own log, so the routines reach the right log
    // only while the object stays where it was built.
    RoutineLog* log = &log_;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the pointer's own bytes, as above
    std::memcpy(bytes_ + LogOffset, &log, sizeof log);
    SetX(0);
    SetY(0);
    SetSpeed(0);
}

// Gives the lowest offset whose filler byte changed, or -1 when nothing did. A write that stores
// the very byte already there goes unnoticed.
int HostObject::FirstForeignWrite() const {
    for (std::uint32_t i = 0; i < RecordBytes; ++i) {
        if (IsModuleField(i) || IsHostField(i)) {
            continue;
        }
        if (bytes_[i] != PatternByte(i)) {
            return static_cast<int>(i);
        }
    }
    // The routine pointer has no filler to compare with, so it is checked whole, and a change
    // anywhere in it is reported at the field's first byte.
    const void* const* routines = nullptr;
    std::memcpy(&routines, bytes_ + contract::host::RoutinesOffset, sizeof routines);
    if (routines != HostRoutineTable()) {
        return static_cast<int>(contract::host::RoutinesOffset);
    }
    return -1;
}

} // namespace orvant::mvxhost::fakes
