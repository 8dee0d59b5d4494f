// Reading the command line of `mvxhost run`.
#include "run/run_options.h"

#include "failure.h"
#include "option_pairs.h"
#include "scenario/frame_rate.h"
#include "scenario/scenario.h"
#include "scenario/tick_interval.h"
#include "scenario/typed_text.h"
#include "session/formation_options.h"
#include "session/setting_changes.h"
#include "session/stored_record_file.h"

namespace orvant::mvxhost::run {
namespace {

// An option whose times need the frame rate, which any later --fps may give: read after the
// others, in the order written.
struct TimedOption {
    std::string option;
    std::string value;
};

// Runs after the whole command line is read, so `options.framesPerSecond` is final here whichever
// side of the timed option --fps stood on.
void ReadTimed(RunOptions& options, const TimedOption& timed) {
    const std::string& value = timed.value;
    if (timed.option == "--ticks") {
        const scenario::Parsed<std::uint32_t> ticks =
            scenario::ParseTickInterval(value, options.framesPerSecond);
        if (!ticks.Ok()) {
            throw Failure("--ticks: " + ticks.problem);
        }
        options.tickSteps = ticks.value;
    } else {
        ReadTimedOption(timed.option, value, options.framesPerSecond, options.steps,
                        options.events);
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
                // Kept apart from the bytes, so that giving the option is known without asking
                // whether `recordHex` is empty.
                options.hasRecordHex = true;
                options.recordHex = session::ParseRecordHexOption(value);
            } else if (session::ReadFormationOption(options.formation, option, value)) {
            } else if (option == "--set") {
                options.changes.push_back(session::ParseSettingChange(value));
            } else if (option == "--steps" || option == "--action" || option == "--scenario" ||
                       option == "--ticks") {
                // Held back unparsed: turning these into steps now would use the default frame
                // rate if --fps came later.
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
                throw Failure("unknown option for run: " + option);
            }
        });
    // Taken in the order written, which keeps the events of --action and --scenario in
    // command-line order.
    for (const TimedOption& option : timed) {
        ReadTimed(options, option);
    }
    session::RequireOneRecord(!options.recordPath.empty(), options.hasRecordHex);
    if (options.tickSteps != 0 && options.svgPath.empty()) {
        throw Failure("--ticks marks the picture's trail: give --svg FILE too");
    }
    // Checked once every timed option is read, since a --steps written after an --action still
    // sets the length the event must fit.
    for (const EventRequest& request : options.events) {
        RequireWithinSteps(request, options.steps);
    }
    std::vector<scenario::Event> events;
    for (const EventRequest& request : options.events) {
        events.push_back(request.event);
    }
    // The answer is the problem in words, empty when the formation and its events agree.
    const std::string formation = scenario::CheckFormation(options.formation, events);
    if (!formation.empty()) {
        throw Failure(formation);
    }
    const std::string* files[] = {&options.csvPath, &options.csvDetailPath, &options.svgPath,
                                  &options.savePath};
    constexpr int Files = sizeof files / sizeof files[0];
    // Compares each pair once, six for the four paths. An empty path is an output not asked for,
    // so two of those are no clash; testing `files[a]` is enough because the equality covers
    // `files[b]`. Two "-" do clash, so --csv and --csv-detail cannot share standard output.
    for (int a = 0; a < Files; ++a) {
        for (int b = a + 1; b < Files; ++b) {
            if (!files[a]->empty() && *files[a] == *files[b]) {
                throw Failure("two outputs name the same file: " + *files[a]);
            }
        }
    }
    if (options.svgPath == "-" || options.savePath == "-") {
        throw Failure("only --csv and --csv-detail write to standard output (-)");
    }
    return options;
}

std::string ObjectSavePath(const std::string& path, std::uint32_t object) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    // A dot counts as an extension's when it comes after the first character of the file name.
    // "out/run.bin" has its slash at 3 and its dot at 7, past 4, so object 3 gets "out/run-3.bin".
    // In "a.b/run" the dot is in the directory, and in "out/.run" it opens the name, so both take
    // the number at the end: "a.b/run-3", "out/.run-3".
    const bool hasExtension =
        dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
    const std::string number = "-" + std::to_string(object);
    return hasExtension ? path.substr(0, dot) + number + path.substr(dot) : path + number;
}

} // namespace orvant::mvxhost::run
