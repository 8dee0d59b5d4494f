#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace commands {

// The settings as the definition reports them after --record and --set.
struct MovementSettings {
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::uint32_t radius = 0;
    std::uint32_t startAngle = 0;
    std::int32_t angularVelocity = 0;
    std::int32_t spiralVelocity = 0;
    std::int32_t minSpiralRadius = 0;
    std::int32_t maxSpiralRadius = 0;
    std::int32_t onCompletion = 0;
    bool moveAtStart = false;
};

// What one Move left: the HostObject's position, Move's result, and what the
// get codes read right after it (radius, spiral and angular velocity).
struct StepRecord {
    std::int64_t step;
    std::int32_t x;
    std::int32_t y;
    std::int32_t moving;
    std::int32_t radius;
    std::int32_t spiralVelocity;
    std::int32_t angularVelocity;
    bool actionBefore; // an --action was applied before this step
};

enum class EventKind { Stopped, Reset, ReversedSpiral, ReversedMovement };

struct Event {
    EventKind kind;
    std::int64_t step;
    std::int32_t x;
    std::int32_t y;
};

// Where the completion action showed, as a host sees it from outside: a
// moving step followed by a stopped one, a sign change of the spiral velocity
// (with the angular velocity too: the whole movement), or a radius jump larger
// than one spiral step. Steps right after an --action are not judged.
std::vector<Event> findEvents(const std::vector<StepRecord>& steps);

const char* completionName(std::int32_t onCompletion);
const char* eventName(EventKind kind);

} // namespace commands
