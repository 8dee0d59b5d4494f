#pragma once

// A runtime movement made the way the host makes one: from a definition, through CreateRunMvt,
// initialised with an object of a recording host. Change `definition` before Initialize.

#include "definition/circular_mvt.h"
#include "runtime/circular_run_mvt.h"
#include "tests/support/recording_host.h"

#include <cstdint>
#include <ostream>

namespace orvant::test {

struct Point {
    std::int32_t x;
    std::int32_t y;
};

inline bool operator==(const Point& left, const Point& right) {
    return left.x == right.x && left.y == right.y;
}

inline std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << "(" << point.x << ", " << point.y << ")";
}

// Every field of a runtime movement's record, to show that an operation changed nothing.
struct RecordSnapshot {
    explicit RecordSnapshot(const CircularRunMvt& movement);
    const CircularMvt* definition;
    std::uint8_t stopped;
    std::int32_t onCompletion, centreX, centreY, minSpiralRadius, maxSpiralRadius;
    double angularStep, spiralStep, radius, angle;
};

bool operator==(const RecordSnapshot& left, const RecordSnapshot& right);
std::ostream& operator<<(std::ostream& out, const RecordSnapshot& record);

class RunningMovement {
public:
    RunningMovement();
    ~RunningMovement();
    RunningMovement(const RunningMovement&) = delete;
    RunningMovement& operator=(const RunningMovement&) = delete;

    void Initialize();
    // One Move; its result.
    std::int32_t Step();
    // Moves `count` times; the object's position after the last.
    Point StepTimes(int count);
    Point Position() const { return {host.object.x, host.object.y}; }
    std::int32_t Action(std::int32_t code, std::int32_t parameter = 0);

    CircularMvt definition;
    RecordingHost host;
    CircularRunMvt* movement;
};

} // namespace orvant::test
