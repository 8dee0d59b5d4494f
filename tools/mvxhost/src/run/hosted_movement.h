#pragma once

#include <cstdint>

#include "host/host_object.h"
#include "host/runtime_movement.h"

// A runtime movement with the host's record of its object, as the scenario's events drive it
// (scenario/apply.h): each operation by position, the record passed as the host passes it.
namespace run {

class HostedMovement {
public:
    HostedMovement(const host::RuntimeMovement& movement, host::HostObject& object)
        : movement_(movement), record_(object.record()) {}

    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        return movement_.action(record_, code, parameter);
    }
    void Stop() { movement_.stop(record_); }
    void Start() { movement_.start(record_); }
    void Reverse() { movement_.reverse(record_); }
    void Reset() { movement_.reset(record_); }
    void SetSpeed(std::int32_t speed) { movement_.setSpeed(record_, speed); }
    std::int32_t GetSpeed() { return movement_.getSpeed(record_); }
    void SetPosition(std::int32_t x, std::int32_t y) { movement_.setPosition(record_, x, y); }
    void SetXPosition(std::int32_t x) { movement_.setXPosition(record_, x); }
    void SetYPosition(std::int32_t y) { movement_.setYPosition(record_, y); }

private:
    const host::RuntimeMovement& movement_;
    void* record_;
};

} // namespace run
