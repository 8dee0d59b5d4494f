#pragma once
// A runtime movement with the host's record of its object, as run, info and validate drive it.

#include "fakes/host_object.h"
#include "module_calls/definition.h"
#include "module_calls/runtime_movement.h"
#include "session/movement_session.h"

#include <cstdint>

namespace orvant::mvxhost::session {

// Each operation by position, the record passed as the host passes it; the names are the ones
// the scenario's events and the band's search call (scenario/apply.h, scenario/band_edge.h).
struct HostedMovement {
    HostedMovement() = default;
    // A runtime movement of the session's definition, initialised for a new object; a
    // Failure when CreateRunMvt gives none.
    explicit HostedMovement(const MovementSession& session);
    HostedMovement(const HostedMovement&) = delete;
    HostedMovement& operator=(const HostedMovement&) = delete;

    module_calls::Owned<module_calls::RuntimeMovement> movement;
    fakes::HostObject object;

    void* Record() { return object.Record(); }

    // The host's log of what the step reported covers this Move only: a run may take a million
    // steps.
    std::int32_t Move() {
        object.Log().Clear();
        return movement->Move(object.Record());
    }
    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        return movement->Action(object.Record(), code, parameter);
    }
    void Stop() { movement->Stop(object.Record()); }
    void Start() { movement->Start(object.Record()); }
    void Reverse() { movement->Reverse(object.Record()); }
    void Reset() { movement->Reset(object.Record()); }
    void SetSpeed(std::int32_t speed) { movement->SetSpeed(object.Record(), speed); }
    std::int32_t GetSpeed() { return movement->GetSpeed(object.Record()); }
    void SetPosition(std::int32_t x, std::int32_t y) {
        movement->SetPosition(object.Record(), x, y);
    }
    void SetXPosition(std::int32_t x) { movement->SetXPosition(object.Record(), x); }
    void SetYPosition(std::int32_t y) { movement->SetYPosition(object.Record(), y); }
};

} // namespace orvant::mvxhost::session
