// mvxhost bench's objects of the real module, made and initialised through its tables.
#include "module_bench/module_population.h"

#include "failure.h"
#include "module_calls/runtime_movement.h"
#include "platform/calling_convention.h"
#include "scenario/action_code.h"
#include "units/velocity_scale.h"

#include <cstring>
#include <new>

namespace orvant::mvxhost::module_bench {
namespace {

namespace hostRecord = contract::host;

constexpr double DegreesToRadians = 0.017453292519444445;

// The host's side of a step, as cheap as a call can be: any cost here would hide the
// module's own in both figures alike.
std::int32_t MVX_CDECL IgnoreMotion(void* /*hostObject*/, std::int32_t /*moving*/) {
    return 0;
}

std::int32_t MVX_CDECL IgnoreStep(void* /*hostObject*/) {
    return 0;
}

const void* const* HostRoutineTable() {
    static const void* table[hostRecord::CompleteStepOffset / 4 + 1] = {};
    table[hostRecord::ReportMotionOffset / 4] = reinterpret_cast<const void*>(&IgnoreMotion);
    table[hostRecord::CompleteStepOffset / 4] = reinterpret_cast<const void*>(&IgnoreStep);
    return table;
}

// Whole degrees, so that the module and the floor start from the same angle.
std::int32_t SpreadDegrees(std::uint32_t index) {
    return static_cast<std::int32_t>(index % 360);
}

} // namespace

ModulePopulation::ModulePopulation(const module_calls::Definition& definition,
                                   std::uint32_t count) {
    try {
        records_.resize(count);
        movements_.reserve(count);
        floor_.reserve(count);
    } catch (const std::bad_alloc&) {
        Release();
        throw Failure("not enough memory for " + std::to_string(count) + " objects");
    }
    const void* const* routines = HostRoutineTable();
    const int faultsBefore = module_calls::CallFaultCount();
    for (std::uint32_t index = 0; index < count; ++index) {
        void* object = Record(index);
        std::memcpy(static_cast<std::uint8_t*>(object) + hostRecord::RoutinesOffset, &routines,
                    sizeof routines);
        const module_calls::RuntimeMovement movement(definition.CreateRunMvt());
        if (!movement || module_calls::CallFaultCount() != faultsBefore) {
            Release();
            throw Failure("CreateRunMvt gave no runtime movement for object " +
                          std::to_string(index));
        }
        movements_.push_back(movement.Object());
        movement.Initialize(definition.Object(), object);
        movement.Action(object, scenario::action::SetAngle, SpreadDegrees(index));
    }
    // The floor's state comes after every movement, so that neither lies between the other's
    // objects in memory.
    for (std::uint32_t index = 0; index < count; ++index) {
        void* object = Record(index);
        const module_calls::RuntimeMovement movement(movements_[index]);
        // The floor starts where the movement does, from the module's own read-backs.
        const std::int32_t velocity =
            movement.Action(object, scenario::action::GetAngularVelocity, 0);
        FloorState* state = new (std::nothrow) FloorState{};
        if (state == nullptr) {
            Release();
            throw Failure("not enough memory for " + std::to_string(count) + " objects");
        }
        state->object = object;
        state->centreX = movement.Action(object, scenario::action::GetCentreX, 0);
        state->centreY = movement.Action(object, scenario::action::GetCentreY, 0);
        state->angularStep =
            static_cast<double>(velocity) / units::VelocityScale * DegreesToRadians;
        state->radius =
            static_cast<double>(movement.Action(object, scenario::action::GetRadius, 0));
        state->angle = static_cast<double>(SpreadDegrees(index)) * DegreesToRadians;
        floor_.push_back(state);
    }
    if (module_calls::CallFaultCount() != faultsBefore) {
        Release();
        throw Failure("the module misbehaved while the objects were set up");
    }
}

ModulePopulation::~ModulePopulation() {
    Release();
}

void ModulePopulation::Release() {
    for (void* movement : movements_) {
        module_calls::RuntimeMovement(movement).DeleteObject();
    }
    movements_.clear();
    for (FloorState* state : floor_) {
        delete state;
    }
    floor_.clear();
}

} // namespace orvant::mvxhost::module_bench
