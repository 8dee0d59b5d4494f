// Reading the command line of `mvxhost run`, and its scenario files.
#include "run/run_options.h"

#include "option_pairs.h"
#include "scenario/frame_rate.h"
#include "scenario/scenario.h"
#include "scenario/tick_interval.h"
#include "scenario/typed_text.h"
#include "session/formation_options.h"
#include "session/input_file.h"
#include "session/setting_changes.h"
#include "session/stored_record_file.h"
#include "usage_error.h"

namespace orvant::mvxhost::run {
namespace {

// Far beyond any scenario an author writes by hand; the file is read whole first.
constexpr std::size_t MaxScenarioFile = 16U << 20U;

std::string ReadScenarioFile(const std::string& path) {
    return session::ReadInputFile("scenario file", path, MaxScenarioFile, "");
}

// One event a line; the first bad line is the error, with a count of any others.
void AddScenarioFile(RunOptions& options, const std::string& path) {
    const scenario::ParsedFile parsed =
        scenario::ParseScenarioFile(ReadScenarioFile(path), options.framesPerSecond);
    if (!parsed.problems.empty()) {
        const scenario::Problem& first = parsed.problems.front();
        std::string message = "--scenario " + path + " " + first.kind + ": " + first.text;
        if (parsed.problems.size() > 1) {
            message += "; and " + scenario::Counted(parsed.problems.size() - 1) +
                       " more lines are refused";
        }
        throw UsageError(message);
    }
    for (const scenario::FileEvent& event : parsed.events) {
        options.events.push_back(EventRequest{event.event, "--scenario " + path + " line " +
                                                               std::to_string(event.line)});
    }
}

// An option whose times need the frame rate, which any later --fps may give: read after the
// others, in the order written.
struct TimedOption {
    std::string option;
    std::string value;
};

void ReadTimedOption(RunOptions& options, const TimedOption& timed) {
    const std::string& value = timed.value;
    if (timed.option == "--steps") {
        const scenario::Parsed<std::uint32_t> steps =
            scenario::ParseSteps(value, options.framesPerSecond);
        if (!steps.Ok()) {
            throw UsageError("--steps: " + steps.problem);
        }
        options.steps = steps.value;
    } else if (timed.option == "--ticks") {
        const scenario::Parsed<std::uint32_t> ticks =
            scenario::ParseTickInterval(value, options.framesPerSecond);
        if (!ticks.Ok()) {
            throw UsageError("--ticks: " + ticks.problem);
        }
        options.tickSteps = ticks.value;
    } else if (timed.option == "--action") {
        const scenario::Parsed<scenario::Event> event =
            scenario::ParseEvent(value, options.framesPerSecond);
        if (!event.Ok()) {
            throw UsageError("--action: " + event.problem);
        }
        options.events.push_back(EventRequest{event.value, "--action " + value});
    } else {
        AddScenarioFile(options, value);
    }
}

} // namespace

RunOptions ParseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    std::vector<TimedOption> timed;
    options.modulePath =
        ReadOptionPairs(args, "run", [&](const std::string& option, const std::string& value) {
            if (option == "--record") {
                options.recordPath = value;
            } else if (option == "--record-hex") {
                options.hasRecordHex = true;
                options.recordHex = session::ParseRecordHexOption(value);
            } else if (session::ReadFormationOption(options.formation, option, value)) {
            } else if (option == "--set") {
                options.changes.push_back(session::ParseSettingChange(value));
            } else if (option == "--steps" || option == "--action" || option == "--scenario" ||
                       option == "--ticks") {
                timed.push_back(TimedOption{option, value});
            } else if (option == "--csv") {
                options.csvPath = value;
            } else if (option == "--csv-detail") {
                options.csvDetailPath = value;
            } else if (option == "--svg") {
                options.svgPath = value;
            } else if (option == "--save") {
                options.savePath = value;
            } else if (option == "--fps") {
                options.framesPerSecond = session::ParseFramesPerSecond(value);
            } else {
                throw UsageError("unknown option for run: " + option);
            }
        });
    for (const TimedOption& option : timed) {
        ReadTimedOption(options, option);
    }
    session::RequireOneRecord(!options.recordPath.empty(), options.hasRecordHex);
    if (options.tickSteps != 0 && options.svgPath.empty()) {
        throw UsageError("--ticks marks the picture's trail: give --svg FILE too");
    }
    for (const EventRequest& request : options.events) {
        const std::string late = scenario::AfterLastStep(request.event, options.steps);
        if (!late.empty()) {
            throw UsageError(request.source + ": " + late);
        }
    }
    std::vector<scenario::Event> events;
    for (const EventRequest& request : options.events) {
        events.push_back(request.event);
    }
    const std::string formation = scenario::CheckFormation(options.formation, events);
    if (!formation.empty()) {
        throw UsageError(formation);
    }
    const std::string* files[] = {&options.csvPath, &options.csvDetailPath, &options.svgPath,
                                  &options.savePath};
    constexpr int Files = sizeof files / sizeof files[0];
    for (int a = 0; a < Files; ++a) {
        for (int b = a + 1; b < Files; ++b) {
            if (!files[a]->empty() && *files[a] == *files[b]) {
                throw UsageError("two outputs name the same file: " + *files[a]);
            }
        }
    }
    if (options.svgPath == "-" || options.savePath == "-") {
        throw UsageError("only --csv and --csv-detail write to standard output (-)");
    }
    return options;
}

std::string ObjectSavePath(const std::string& path, std::uint32_t object) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
    const std::string number = "-" + std::to_string(object);
    return hasExtension ? path.substr(0, dot) + number + path.substr(dot) : path + number;
}

} // namespace orvant::mvxhost::run
