// Reading a run's --steps, --action and --scenario at the frame rate.
#include "run/timed_options.h"

#include "failure.h"
#include "scenario/scenario.h"
#include "scenario/typed_text.h"
#include "session/input_file.h"

namespace orvant::mvxhost::run {
namespace {

// Far beyond any scenario an author writes by hand; the file is read whole first.
constexpr std::size_t MaxScenarioFile = 16U << 20U;

// One event a line; the first bad line is the error, with a count of any others.
void AddScenarioFile(const std::string& path, std::uint32_t framesPerSecond,
                     std::vector<EventRequest>& events) {
    const scenario::ParsedFile parsed = scenario::ParseScenarioFile(
        session::ReadInputFile("scenario file", path, MaxScenarioFile, ""), framesPerSecond);
    if (!parsed.problems.empty()) {
        const scenario::Problem& first = parsed.problems.front();
        std::string message = "--scenario " + path + " " + first.kind + ": " + first.text;
        if (parsed.problems.size() > 1) {
            message += "; and " + scenario::Counted(parsed.problems.size() - 1) +
                       " more lines are refused";
        }
        throw Failure(message);
    }
    for (const scenario::FileEvent& event : parsed.events) {
        events.push_back(EventRequest{event.event, "--scenario " + path + " line " +
                                                       std::to_string(event.line)});
    }
}

} // namespace

void ReadTimedOption(const std::string& option, const std::string& value,
                     std::uint32_t framesPerSecond, std::uint32_t& steps,
                     std::vector<EventRequest>& events) {
    if (option == "--steps") {
        const scenario::Parsed<std::uint32_t> parsed = scenario::ParseSteps(value, framesPerSecond);
        if (!parsed.Ok()) {
            throw Failure("--steps: " + parsed.problem);
        }
        steps = parsed.value;
    } else if (option == "--action") {
        const scenario::Parsed<scenario::Event> event =
            scenario::ParseEvent(value, framesPerSecond);
        if (!event.Ok()) {
            throw Failure("--action: " + event.problem);
        }
        events.push_back(EventRequest{event.value, "--action " + value});
    } else {
        AddScenarioFile(value, framesPerSecond, events);
    }
}

void RequireWithinSteps(const EventRequest& request, std::uint32_t steps) {
    const std::string late = scenario::AfterLastStep(request.event, steps);
    if (!late.empty()) {
        throw Failure(request.source + ": " + late);
    }
}

} // namespace orvant::mvxhost::run
