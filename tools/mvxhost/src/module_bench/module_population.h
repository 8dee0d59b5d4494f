#pragma once
// mvxhost bench's objects of the real module, all using one movement: a record per object, each
// with its runtime movement made and initialised through the module's tables, and beside them the
// floor's own state of the same objects.

#include "contract/host_object.h"
#include "module_calls/definition.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvant::mvxhost::module_bench {

// The host's record of one object, as far as the host's reaches at least: the module reads
// its routine table and writes x and y, Initialize writes its speed.
inline constexpr std::uint32_t RecordBytes = 256;
struct ObjectRecord {
    alignas(8) std::uint8_t bytes[RecordBytes];
};
static_assert(sizeof(ObjectRecord) == RecordBytes, "records lie side by side");
static_assert(contract::host::SpeedOffset + 4 <= RecordBytes, "the speed field is inside");

// What a step must read to place an object and turn it on, laid out as the runtime movement's
// record and as big: one heap object per object, from the same C runtime's heap. The step
// cannot choose where its state lies, so the floor reads the same bytes per object, and a
// smaller, denser state of the floor's own does not count against Move.
struct FloorState {
    // Where a runtime movement keeps the table that the host's call of Move reads: every step
    // reads this line of its state. The floor finds its object's record here.
    void* object;
    std::uint32_t notRead[3]; // definition, stopped and onCompletion
    std::int32_t centreX;
    std::int32_t centreY;
    std::int32_t notReadBand[2]; // minSpiralRadius, maxSpiralRadius
    double angularStep;          // radians per step
    double spiralStep;           // not read: the default definition has none
    double radius;               // pixels
    double angle;                // radians
};
static_assert(sizeof(FloorState) == 64, "as big as a runtime movement");
static_assert(offsetof(FloorState, object) == 0 && offsetof(FloorState, centreX) == 16 &&
                  offsetof(FloorState, angularStep) == 32 && offsetof(FloorState, radius) == 48 &&
                  offsetof(FloorState, angle) == 56,
              "each field where the runtime movement keeps it");

class ModulePopulation {
public:
    // Spreads the objects' angles over the circle; throws a Failure when the module
    // misbehaves or memory runs out.
    ModulePopulation(const module_calls::Definition& definition, std::uint32_t count);
    ModulePopulation(const ModulePopulation&) = delete;
    ModulePopulation& operator=(const ModulePopulation&) = delete;
    ~ModulePopulation();

    std::uint32_t Size() const { return static_cast<std::uint32_t>(records_.size()); }
    void* Record(std::uint32_t index) { return records_[index].bytes; }
    void* Movement(std::uint32_t index) const { return movements_[index]; }
    FloorState& FloorStateAt(std::uint32_t index) const { return *floor_[index]; }

private:
    void Release();

    std::vector<ObjectRecord> records_;
    std::vector<void*> movements_;
    std::vector<FloorState*> floor_;
};

} // namespace orvant::mvxhost::module_bench
