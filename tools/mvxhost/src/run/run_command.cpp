// `mvxhost run`: reading, running, summarising and writing a run.
#include "run/run_command.h"

#include <cstdio>
#include <cstring>

#include "contract/property_table.h"
#include "contract/stored_record.h"
#include "render/csv_table.h"
#include "render/format.h"
#include "render/svg_picture.h"
#include "run/event_warnings.h"
#include "run/output_files.h"
#include "run/run_movement.h"
#include "run/run_options.h"
#include "scenario/completion.h"
#include "scenario/event_line.h"
#include "scenario/setting.h"
#include "session/movement_session.h"
#include "session/setting_changes.h"
#include "session/setting_warnings.h"
#include "session/stored_record_file.h"
#include "trajectory/movement_events.h"
#include "units/decimal.h"
#include "units/frames.h"
#include "usage_error.h"

namespace run {
namespace {

namespace props = contract::props;

std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string settingText(const session::MovementSession& session, const scenario::Setting& setting,
                        std::int32_t value) {
    if (setting.isUnsigned) {
        return std::to_string(static_cast<std::uint32_t>(value));
    }
    if (setting.kind == scenario::SettingKind::Completion && scenario::IsCompletion(value)) {
        const std::uint32_t item = props::CompletionListWords[1 + value];
        return std::to_string(value) + " (" + session.text(item) + ")";
    }
    if (setting.kind == scenario::SettingKind::Switch) {
        return value != 0 ? "1 (on)" : "0 (off)";
    }
    return std::to_string(value);
}

// Why a movement never moved: only the flags that Initialize reads stop it from the start.
std::string startsStoppedReason(std::uint32_t flags) {
    if (flags == 0) {
        return "the movement starts stopped (moveAtStart off)";
    }
    return render::format("the movement starts stopped (its flags are 0x%08X, not exactly 1)",
                          static_cast<unsigned>(flags));
}

std::string eventSummary(const std::vector<MovementEvent>& events, double framesPerSecond) {
    std::string text;
    constexpr std::size_t Shown = 4;
    for (std::size_t i = 0; i < events.size() && i < Shown; ++i) {
        text += render::format(
            "; %s at step %u (%d, %d) at %s", scenario::Describe(events[i].kind),
            static_cast<unsigned>(events[i].step), static_cast<int>(events[i].x),
            static_cast<int>(events[i].y),
            units::Seconds(units::StepsToSeconds(events[i].step, framesPerSecond)).c_str());
    }
    if (events.size() > Shown) {
        text += render::format("; %u more events", static_cast<unsigned>(events.size() - Shown));
    }
    return text;
}

void printLines(std::FILE* stream, const char* prefix, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::fprintf(stream, "%s%s\n", prefix, line.c_str());
    }
    std::fflush(stream);
}

} // namespace

int runRun(const std::vector<std::string>& args) {
    const RunOptions options = parseRunOptions(args);
    const session::MovementSession session(options.modulePath);
    if (!options.recordPath.empty()) {
        session::loadRecordFile(session, options.recordPath);
    }
    if (options.hasRecordHex) {
        session::loadRecordBytes(session, options.recordHex, "--record-hex");
    }
    session::applyChanges(session, options.changes);
    const std::string record = session::savedRecord(session);
    const std::uint32_t flags = session::recordWord(record, contract::record::FlagsOffset);

    // Said before the run, which goes ahead with the values as they are.
    std::vector<std::string> warnings = session::settingWarnings(session, options.framesPerSecond);
    for (const std::string& warning : eventWarnings(options.events)) {
        warnings.push_back(warning);
    }
    printLines(stderr, "mvxhost: warning: ", warnings);

    std::int32_t onCompletion = 0;
    render::PictureLegend legend;
    for (const scenario::Setting& setting : scenario::Settings) {
        const std::int32_t value = session.setting(setting.propId);
        if (setting.kind == scenario::SettingKind::Completion) {
            onCompletion = value;
        }
        legend.settings.emplace_back(setting.name, settingText(session, setting, value));
    }
    session.requireNoFaults();

    const Trajectory trajectory = runMovement(session, options);
    const std::vector<MovementEvent> events = findEvents(trajectory, onCompletion);
    std::vector<std::string> eventLines;
    for (const scenario::AppliedEvent& applied : trajectory.events) {
        eventLines.push_back(scenario::EventLine(applied));
    }
    std::uint32_t moving = 0;
    for (const StepResult& step : trajectory.steps) {
        moving += step.moving != 0 ? 1 : 0;
    }
    const std::string stoppedReason = startsStoppedReason(flags);

    std::vector<Output> outputs;
    if (!options.csvPath.empty()) {
        outputs.push_back(Output{options.csvPath, render::csvTable(trajectory)});
    }
    if (!options.csvDetailPath.empty()) {
        outputs.push_back(Output{options.csvDetailPath, render::csvDetailTable(trajectory)});
    }
    if (!options.svgPath.empty()) {
        legend.title = session.movementName();
        legend.subtitle =
            fileName(options.modulePath) + ", " + std::to_string(options.steps) + " steps" +
            (options.recordPath.empty() ? std::string()
                                        : ", from record " + fileName(options.recordPath)) +
            (options.hasRecordHex ? ", from the record of --record-hex" : "");
        legend.actions = eventLines;
        legend.warnings = warnings;
        legend.neverMoved = stoppedReason;
        outputs.push_back(Output{options.svgPath, render::svgPicture(trajectory, events, legend)});
    }
    if (!options.savePath.empty()) {
        outputs.push_back(Output{options.savePath, record});
    }
    writeOutputs(outputs);

    // With the CSV on standard output, the rest goes to standard error, so that
    // standard output is the CSV alone.
    const bool csvOnTerminal = options.csvPath == "-" || options.csvDetailPath == "-";
    std::FILE* report = csvOnTerminal ? stderr : stdout;
    printLines(report, "", eventLines);
    const double frames = options.framesPerSecond;
    std::string summary =
        render::format("%s (%s at %s), %u moving",
                       units::Amount(std::to_string(options.steps), "step", "steps").c_str(),
                       units::Seconds(units::StepsToSeconds(options.steps, frames)).c_str(),
                       units::FramesPerSecondText(frames).c_str(), static_cast<unsigned>(moving));
    if (!trajectory.steps.empty() && moving == 0) {
        summary +=
            render::format(": %s, so the object stays where the host placed it, at (%d, %d)",
                           stoppedReason.c_str(), static_cast<int>(trajectory.steps.back().x),
                           static_cast<int>(trajectory.steps.back().y));
    } else if (!trajectory.steps.empty()) {
        summary +=
            render::format(", last position (%d, %d)", static_cast<int>(trajectory.steps.back().x),
                           static_cast<int>(trajectory.steps.back().y));
    }
    summary += eventSummary(events, frames);
    for (const Output& output : outputs) {
        if (output.path != "-") {
            summary += "; wrote " + output.path;
        }
    }
    printLines(report, "", {summary});
    return 0;
}

} // namespace run
