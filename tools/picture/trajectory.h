#pragma once
// The results of a run, step by step, as the run command makes them and render draws them.

#include "scenario/event_line.h"
#include "scenario/step_event.h"

#include <cstdint>
#include <vector>

namespace picture {

// What the get codes 2354 to 2361 report, in the settings' units.
struct Readback {
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t angularVelocity = 0;
    std::int32_t angle = 0;
    std::int32_t radius = 0;
    std::int32_t spiralVelocity = 0;
    std::int32_t minSpiralRadius = 0;
    std::int32_t maxSpiralRadius = 0;

    bool operator==(const Readback& other) const;
    bool operator!=(const Readback& other) const { return !(*this == other); }
};

struct StepResult {
    std::uint32_t step = 0;  // from 1
    std::int32_t moving = 0; // Move's result
    std::int32_t x = 0;      // the HostObject's position after the Move
    std::int32_t y = 0;
    Readback before; // after this step's events, just before the Move
    Readback after;
    bool stoppedAfter = false; // the movement stood stopped once this step was done
};

// What a run reports as it goes, nothing of it kept: Start once, then for each step the events
// applied before its Move (by step, in command-line order) and the step itself with what the
// completion action did in it (trajectory/movement_events.h), then Finish. A run may take a
// million steps, so whatever a reader needs of the whole run it gathers here.
class RunSink {
public:
    RunSink() = default;
    RunSink(const RunSink&) = delete;
    RunSink& operator=(const RunSink&) = delete;
    virtual ~RunSink() = default;

    virtual void Start(const Readback& /*initial*/) {
    } // just after Initialize: what a reset brings back
    virtual void Event(const scenario::AppliedEvent& /*applied*/) {}
    virtual void Step(const StepResult& /*step*/, scenario::StepEvent /*kind*/) {}
    virtual void Finish() {}
};

} // namespace picture

namespace picture {

// Several readers of one run, each hearing every call in turn.
class RunSinks : public RunSink {
public:
    void Add(RunSink& sink) { sinks_.push_back(&sink); }
    void Start(const Readback& initial) override {
        for (RunSink* sink : sinks_) {
            sink->Start(initial);
        }
    }
    void Event(const scenario::AppliedEvent& applied) override {
        for (RunSink* sink : sinks_) {
            sink->Event(applied);
        }
    }
    void Step(const StepResult& step, scenario::StepEvent kind) override {
        for (RunSink* sink : sinks_) {
            sink->Step(step, kind);
        }
    }
    void Finish() override {
        for (RunSink* sink : sinks_) {
            sink->Finish();
        }
    }

private:
    std::vector<RunSink*> sinks_;
};

} // namespace picture
