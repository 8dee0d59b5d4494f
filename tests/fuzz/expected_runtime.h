#pragma once

// What a runtime movement's operations must do, computed by the fuzzer from the state it reads
// before each operation: the movement's record, the three fields of the object that the
// movement writes, and the definition's settings that Initialize and Reset read.

#include <cstdint>

namespace orvant {
class CircularMvt;
class CircularRunMvt;
struct HostObject;
} // namespace orvant

namespace orvant::fuzz {

// A definition's ten settings.
struct Settings {
    std::int32_t centreX;
    std::int32_t centreY;
    std::uint32_t startAngle;
    std::uint32_t radius;
    std::int32_t minSpiralRadius;
    std::int32_t maxSpiralRadius;
    std::uint32_t flags;
    std::int32_t onCompletion;
    std::int32_t spiralVelocity;
    std::int32_t angularVelocity;
};

Settings SettingsOf(const CircularMvt& definition);
bool SameSettings(const Settings& a, const Settings& b);

// A runtime movement's record and the object's fields it writes.
struct RunState {
    std::uint8_t stopped;
    std::int32_t onCompletion;
    std::int32_t centreX;
    std::int32_t centreY;
    std::int32_t minSpiralRadius;
    std::int32_t maxSpiralRadius;
    double angularStep;
    double spiralStep;
    double radius;
    double angle;
    std::int32_t objectX;
    std::int32_t objectY;
    std::int32_t objectSpeed;
};

RunState RunStateOf(const CircularRunMvt& movement, const HostObject& object);
// Doubles compare bit for bit: the order of rounding is part of the behaviour.
bool SameRunState(const RunState& a, const RunState& b);

struct Outcome {
    RunState state;
    std::int32_t result;
};

RunState ExpectedInitialize(const RunState& before, const Settings& definition);
Outcome ExpectedMove(const RunState& before, const Settings& definition);
RunState ExpectedSetXPosition(const RunState& before, std::int32_t x);
RunState ExpectedSetYPosition(const RunState& before, std::int32_t y);
RunState ExpectedSetSpeed(const RunState& before, std::int32_t speed);
Outcome ExpectedAction(const RunState& before, std::int32_t code, std::int32_t parameter);

} // namespace orvant::fuzz
