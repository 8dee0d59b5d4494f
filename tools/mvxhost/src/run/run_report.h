#pragma once
// What `mvxhost run` says on the terminal of a run: each applied event's line and the summary.

#include "picture/movement_events.h"
#include "picture/trajectory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// Gathers the run's report as it goes: what it keeps grows with the events given, not with
// the steps.
class RunReport : public picture::RunSink {
public:
    // Each event line gives its step's time at this frame rate.
    explicit RunReport(std::uint32_t framesPerSecond) : framesPerSecond_(framesPerSecond) {}

    void Event(const scenario::AppliedEvent& applied) override;
    void Step(const picture::StepResult& step, scenario::StepEvent kind) override;

    // One line per applied event, in order.
    const std::vector<std::string>& EventLines() const { return eventLines_; }
    // "N steps (S seconds at F frames per second), M moving, last position (X, Y); ...";
    // `stoppedReason` says why a run in which no step moved never did.
    std::string Summary(std::uint32_t steps, double framesPerSecond,
                        const std::string& stoppedReason) const;

private:
    std::uint32_t framesPerSecond_;
    std::vector<std::string> eventLines_;
    std::uint32_t steps_ = 0;
    std::uint32_t moving_ = 0;
    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
    std::vector<picture::MovementEvent> shown_; // the first events, which the summary names
    std::uint32_t eventCount_ = 0;
};

} // namespace orvant::mvxhost::run
