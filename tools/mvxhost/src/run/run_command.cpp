// `mvxhost run`: reading, running, summarising and writing a run.
#include "run/run_command.h"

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

#include <cstdio>
#include <cstring>

namespace run {
namespace {

namespace props = contract::props;

std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string SettingText(const session::MovementSession& session, const scenario::Setting& setting,
                        std::int32_t value) {
    if (setting.isUnsigned) {
        return std::to_string(static_cast<std::uint32_t>(value));
    }
    if (setting.kind == scenario::SettingKind::Completion && scenario::IsCompletion(value)) {
        const std::uint32_t item = props::CompletionListWords[1 + value];
        return std::to_string(value) + " (" + session.Text(item) + ")";
    }
    if (setting.kind == scenario::SettingKind::Switch) {
        return value != 0 ? "1 (on)" : "0 (off)";
    }
    return std::to_string(value);
}

// Why a movement never moved: only the flags that Initialize reads stop it from the start.
std::string StartsStoppedReason(std::uint32_t flags) {
    if (flags == 0) {
        return "the movement starts stopped (moveAtStart off)";
    }
    return render::Format("the movement starts stopped (its flags are 0x%08X, not exactly 1)",
                          static_cast<unsigned>(flags));
}

std::string EventSummary(const std::vector<MovementEvent>& events, double framesPerSecond) {
    std::string text;
    constexpr std::size_t Shown = 4;
    for (std::size_t i = 0; i < events.size() && i < Shown; ++i) {
        text += render::Format(
            "; %s at step %u (%d, %d) at %s", scenario::Describe(events[i].kind),
            static_cast<unsigned>(events[i].step), static_cast<int>(events[i].x),
            static_cast<int>(events[i].y),
            units::Seconds(units::StepsToSeconds(events[i].step, framesPerSecond)).c_str());
    }
    if (events.size() > Shown) {
        text += render::Format("; %u more events", static_cast<unsigned>(events.size() - Shown));
    }
    return text;
}

void PrintLines(std::FILE* stream, const char* prefix, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::fprintf(stream, "%s%s\n", prefix, line.c_str());
    }
    std::fflush(stream);
}

} // namespace

int RunRun(const std::vector<std::string>& args) {
    const RunOptions options = ParseRunOptions(args);
    const session::MovementSession session(options.modulePath);
    if (!options.recordPath.empty()) {
        session::LoadRecordFile(session, options.recordPath);
    }
    if (options.hasRecordHex) {
        session::LoadRecordBytes(session, options.recordHex, "--record-hex");
    }
    session::ApplyChanges(session, options.changes);
    const std::string record = session::SavedRecord(session);
    const std::uint32_t flags = session::RecordWord(record, contract::record::FlagsOffset);

    // Said before the run, which goes ahead with the values as they are.
    std::vector<std::string> warnings = session::SettingWarnings(session, options.framesPerSecond);
    for (const std::string& warning : EventWarnings(options.events)) {
        warnings.push_back(warning);
    }
    PrintLines(stderr, "mvxhost: warning: ", warnings);

    std::int32_t onCompletion = 0;
    render::PictureLegend legend;
    for (const scenario::Setting& setting : scenario::Settings) {
        const std::int32_t value = session.Setting(setting.propId);
        if (setting.kind == scenario::SettingKind::Completion) {
            onCompletion = value;
        }
        legend.settings.emplace_back(setting.name, SettingText(session, setting, value));
    }
    session.RequireNoFaults();

    const Trajectory trajectory = RunMovement(session, options);
    const std::vector<MovementEvent> events = FindEvents(trajectory, onCompletion);
    std::vector<std::string> eventLines;
    for (const scenario::AppliedEvent& applied : trajectory.events) {
        eventLines.push_back(scenario::EventLine(applied, options.framesPerSecond));
    }
    std::uint32_t moving = 0;
    for (const StepResult& step : trajectory.steps) {
        moving += step.moving != 0 ? 1 : 0;
    }
    const std::string stoppedReason = StartsStoppedReason(flags);

    std::vector<Output> outputs;
    if (!options.csvPath.empty()) {
        outputs.push_back(Output{options.csvPath, render::CsvTable(trajectory)});
    }
    if (!options.csvDetailPath.empty()) {
        outputs.push_back(Output{options.csvDetailPath, render::CsvDetailTable(trajectory)});
    }
    if (!options.svgPath.empty()) {
        legend.title = session.MovementName();
        legend.subtitle =
            FileName(options.modulePath) + ", " + std::to_string(options.steps) + " steps" +
            (options.recordPath.empty() ? std::string()
                                        : ", from record " + FileName(options.recordPath)) +
            (options.hasRecordHex ? ", from the record of --record-hex" : "");
        legend.actions = eventLines;
        legend.warnings = warnings;
        legend.neverMoved = stoppedReason;
        outputs.push_back(Output{options.svgPath, render::SvgPicture(trajectory, events, legend)});
    }
    if (!options.savePath.empty()) {
        outputs.push_back(Output{options.savePath, record});
    }
    WriteOutputs(outputs);

    // With the CSV on standard output, the rest goes to standard error, so that
    // standard output is the CSV alone.
    const bool csvOnTerminal = options.csvPath == "-" || options.csvDetailPath == "-";
    std::FILE* report = csvOnTerminal ? stderr : stdout;
    PrintLines(report, "", eventLines);
    const double frames = options.framesPerSecond;
    std::string summary =
        render::Format("%s (%s at %s), %u moving",
                       units::Amount(std::to_string(options.steps), "step", "steps").c_str(),
                       units::Seconds(units::StepsToSeconds(options.steps, frames)).c_str(),
                       units::FramesPerSecondText(frames).c_str(), static_cast<unsigned>(moving));
    if (!trajectory.steps.empty() && moving == 0) {
        summary +=
            render::Format(": %s, so the object stays where the host placed it, at (%d, %d)",
                           stoppedReason.c_str(), static_cast<int>(trajectory.steps.back().x),
                           static_cast<int>(trajectory.steps.back().y));
    } else if (!trajectory.steps.empty()) {
        summary +=
            render::Format(", last position (%d, %d)", static_cast<int>(trajectory.steps.back().x),
                           static_cast<int>(trajectory.steps.back().y));
    }
    summary += EventSummary(events, frames);
    for (const Output& output : outputs) {
        if (output.path != "-") {
            summary += "; wrote " + output.path;
        }
    }
    PrintLines(report, "", {summary});
    return 0;
}

} // namespace run
