#pragma once
// Where the completion action showed in a run, told step by step by the scenario's rule from
// what the host sees: Move's results and the get codes' read-backs around each Move. The
// module's arithmetic is not repeated here.

#include "picture/trajectory.h"
#include "scenario/step_event.h"

#include <cstdint>

namespace picture {

struct MovementEvent {
    scenario::StepEvent kind;
    std::uint32_t step; // the Move that applied it: the CSV's row
    std::int32_t x;     // where that Move placed the object, the row's position
    std::int32_t y;
};

// Fed the run as it goes, it tells each step in turn: the run does (run/run_movement.h).
class EventFinder {
public:
    // `onCompletion` is the definition's setting; the run's setOnCompletion events change it as
    // the module does (0 to 3 only).
    explicit EventFinder(std::int32_t onCompletion) : onCompletion_(onCompletion) {}

    void Start(const Readback& initial) { initial_ = initial; }
    void Event(const scenario::AppliedEvent& applied);
    // None where the step showed nothing.
    scenario::StepEvent Tell(const StepResult& step) const;

private:
    std::int32_t onCompletion_;
    Readback initial_;
};

} // namespace picture
