#pragma once
// A runtime movement with the host's record of its object, as run, info and validate drive it.

#include <cstdint>

#include "fakes/host_object.h"
#include "host/definition.h"
#include "host/runtime_movement.h"
#include "session/movement_session.h"

namespace session {

// Each operation by position, the record passed as the host passes it; the names are the ones
// the scenario's events and the band's search call (scenario/apply.h, scenario/band_edge.h).
struct HostedMovement {
    HostedMovement() = default;
    // A runtime movement of the session's definition, initialised for a new object; a
    // UsageError when CreateRunMvt gives none.
    explicit HostedMovement(const MovementSession& session);
    HostedMovement(const HostedMovement&) = delete;
    HostedMovement& operator=(const HostedMovement&) = delete;

    host::Owned<host::RuntimeMovement> movement;
    fakes::HostObject object;

    void* record() { return object.record(); }

    // The host's log of what the step reported covers this Move only: a run may take a million
    // steps.
    std::int32_t Move() {
        object.log().clear();
        return movement->move(object.record());
    }
    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        return movement->action(object.record(), code, parameter);
    }
    void Stop() { movement->stop(object.record()); }
    void Start() { movement->start(object.record()); }
    void Reverse() { movement->reverse(object.record()); }
    void Reset() { movement->reset(object.record()); }
    void SetSpeed(std::int32_t speed) { movement->setSpeed(object.record(), speed); }
    std::int32_t GetSpeed() { return movement->getSpeed(object.record()); }
    void SetPosition(std::int32_t x, std::int32_t y) {
        movement->setPosition(object.record(), x, y);
    }
    void SetXPosition(std::int32_t x) { movement->setXPosition(object.record(), x); }
    void SetYPosition(std::int32_t y) { movement->setYPosition(object.record(), y); }
};

} // namespace session
