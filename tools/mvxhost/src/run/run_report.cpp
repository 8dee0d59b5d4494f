// The run's terminal report, gathered as the run goes.
#include "run/run_report.h"

#include "scenario/event_line.h"
#include "text/text_format.h"
#include "units/decimal.h"
#include "units/frames.h"

namespace orvant::mvxhost::run {
namespace {

// How many events the summary spells out; the rest are given as a count.
constexpr std::size_t ShownEvents = 4;

} // namespace

void RunReport::Event(const scenario::AppliedEvent& applied) {
    eventLines_.push_back(scenario::EventLine(applied, framesPerSecond_));
}

// Keeps running totals and the latest position instead of the steps themselves, so a long run
// takes no more memory here than a short one.
void RunReport::Step(const picture::StepResult& step, scenario::StepEvent kind) {
    ++steps_;
    moving_ += step.moving != 0 ? 1 : 0;
    lastX_ = step.x;
    lastY_ = step.y;
    if (kind == scenario::StepEvent::None) {
        return;
    }
    // Counted even past the limit, so that `Summary` can say how many were left out.
    ++eventCount_;
    if (shown_.size() < ShownEvents) {
        shown_.push_back(picture::MovementEvent{kind, step.step, step.x, step.y});
    }
}

// `steps` is the length asked for, while `steps_` counts the steps received. With none received
// there is no position to tell, and both branches below are skipped.
std::string RunReport::Summary(std::uint32_t steps, double framesPerSecond,
                               const std::string& stoppedReason) const {
    std::string summary = Format(
        "%s (%s at %s), %u moving", units::Amount(std::to_string(steps), "step", "steps").c_str(),
        units::Seconds(units::StepsToSeconds(steps, framesPerSecond)).c_str(),
        units::FramesPerSecondText(framesPerSecond).c_str(), static_cast<unsigned>(moving_));
    // `stoppedReason` is used in this case alone, so a caller may pass it for a run that did move.
    if (steps_ != 0 && moving_ == 0) {
        summary +=
            Format(": %s, so the object stays where the host placed it, at (%d, %d)",
                   stoppedReason.c_str(), static_cast<int>(lastX_), static_cast<int>(lastY_));
    } else if (steps_ != 0) {
        summary +=
            Format(", last position (%d, %d)", static_cast<int>(lastX_), static_cast<int>(lastY_));
    }
    for (const picture::MovementEvent& event : shown_) {
        summary += Format(
            "; %s at step %u (%d, %d) at %s", scenario::Describe(event.kind),
            static_cast<unsigned>(event.step), static_cast<int>(event.x), static_cast<int>(event.y),
            units::Seconds(units::StepsToSeconds(event.step, framesPerSecond)).c_str());
    }
    // With six events, four are spelled out and this adds "; 2 more events"; with exactly four it
    // adds nothing.
    if (eventCount_ > ShownEvents) {
        summary += Format("; %u more events", static_cast<unsigned>(eventCount_ - ShownEvents));
    }
    return summary;
}

} // namespace orvant::mvxhost::run
