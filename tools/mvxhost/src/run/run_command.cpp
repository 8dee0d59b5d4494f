#include "run_command.h"

#include <cstdio>
#include <cstring>

#include "../../contract/property_table.h"
#include "../../contract/settings.h"
#include "../host/host_values.h"
#include "../host/windows_path.h"
#include "../render/csv_table.h"
#include "../render/format.h"
#include "../render/svg_picture.h"
#include "../session/movement_session.h"
#include "../usage_error.h"
#include "action_names.h"
#include "movement_events.h"
#include "output_files.h"
#include "run_options.h"
#include "trajectory.h"

namespace run {
namespace {

namespace props = contract::props;

// Far beyond any stored record: Load decides, but the file is read whole first.
constexpr long MaxRecordFile = 1 << 20;

std::string readRecordFile(const std::string& path) {
    std::FILE* file = std::fopen(host::toWindowsPath(path).c_str(), "rb");
    if (file == nullptr) {
        throw UsageError("cannot read record file " + path);
    }
    std::string bytes;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, got);
        if (bytes.size() > static_cast<std::size_t>(MaxRecordFile)) {
            std::fclose(file);
            throw UsageError("record file " + path + " is far too large for a stored record");
        }
    }
    std::fclose(file);
    return bytes;
}

void loadRecord(const session::MovementSession& session, const std::string& path) {
    const std::string bytes = readRecordFile(path);
    const std::int32_t taken =
        session.definition().load(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    session.requireNoFaults();
    if (taken != 1) {
        std::string detail = std::to_string(bytes.size()) + " bytes";
        if (!bytes.empty()) {
            detail += render::format(", version byte %u",
                                     static_cast<unsigned>(static_cast<unsigned char>(bytes[0])));
        }
        throw UsageError("Load refused record file " + path + " (" + detail + ")");
    }
}

void applyChanges(const session::MovementSession& session, const RunOptions& options) {
    for (const SettingChange& change : options.changes) {
        if (change.propId == props::PropMoveAtStart) {
            session.definition().setPropertyCheck(change.propId, change.value);
        } else {
            const host::HostValue value = host::HostValue::dword(change.value);
            session.definition().setPropertyValue(change.propId, value.object());
        }
    }
    session.requireNoFaults();
}

std::string savedRecord(const session::MovementSession& session) {
    std::uint32_t size = 0;
    session.definition().save(nullptr, &size);
    session.requireNoFaults();
    if (size == 0 || size > static_cast<std::uint32_t>(MaxRecordFile)) {
        throw UsageError("Save reported a record of " + std::to_string(size) + " bytes");
    }
    std::string bytes(size, '\0');
    std::uint32_t written = size;
    session.definition().save(&bytes[0], &written);
    session.requireNoFaults();
    if (written != size) {
        throw UsageError("Save reported " + std::to_string(written) + " bytes after " +
                         std::to_string(size));
    }
    return bytes;
}

std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string settingText(const session::MovementSession& session, const contract::Setting& setting,
                        std::int32_t value) {
    if (setting.propId == props::PropRadius || setting.propId == props::PropStartAngle) {
        return std::to_string(static_cast<std::uint32_t>(value));
    }
    if (setting.propId == props::PropOnCompletion && value >= 0 && value <= 3) {
        const std::uint32_t item = props::CompletionListWords[1 + value];
        return std::to_string(value) + " (" + session.text(item) + ")";
    }
    if (setting.propId == props::PropMoveAtStart) {
        return value != 0 ? "1 (on)" : "0 (off)";
    }
    return std::to_string(value);
}

std::string eventSummary(const std::vector<MovementEvent>& events) {
    std::string text;
    constexpr std::size_t Shown = 4;
    for (std::size_t i = 0; i < events.size() && i < Shown; ++i) {
        text += render::format("; %s at step %u (%d, %d)", describe(events[i].kind),
                               static_cast<unsigned>(events[i].step), static_cast<int>(events[i].x),
                               static_cast<int>(events[i].y));
    }
    if (events.size() > Shown) {
        text += render::format("; %u more events", static_cast<unsigned>(events.size() - Shown));
    }
    return text;
}

} // namespace

int runRun(const std::vector<std::string>& args) {
    const RunOptions options = parseRunOptions(args);
    const session::MovementSession session(options.modulePath);
    if (!options.recordPath.empty()) {
        loadRecord(session, options.recordPath);
    }
    applyChanges(session, options);
    const std::string record = savedRecord(session);

    std::int32_t onCompletion = 0;
    render::PictureLegend legend;
    for (const contract::Setting& setting : contract::Settings) {
        const std::int32_t value = session.setting(setting.propId);
        if (setting.propId == props::PropOnCompletion) {
            onCompletion = value;
        }
        legend.settings.emplace_back(setting.name, settingText(session, setting, value));
    }
    session.requireNoFaults();

    const Trajectory trajectory = runMovement(session, options);
    const std::vector<MovementEvent> events = findEvents(trajectory, onCompletion);

    std::vector<Output> outputs;
    if (!options.csvPath.empty()) {
        outputs.push_back(Output{options.csvPath, render::csvTable(trajectory)});
    }
    if (!options.svgPath.empty()) {
        legend.title = session.movementName();
        legend.subtitle =
            fileName(options.modulePath) + ", " + std::to_string(options.steps) + " steps" +
            (options.recordPath.empty() ? std::string()
                                        : ", from record " + fileName(options.recordPath));
        for (const AppliedAction& action : trajectory.actions) {
            const char* name = actionName(action.request.code);
            legend.actions.push_back(render::format(
                "before step %u: %d (%s) with %d, result %d",
                static_cast<unsigned>(action.request.beforeStep),
                static_cast<int>(action.request.code), name != nullptr ? name : "unknown code",
                static_cast<int>(action.request.parameter), static_cast<int>(action.result)));
        }
        outputs.push_back(Output{options.svgPath, render::svgPicture(trajectory, events, legend)});
    }
    if (!options.savePath.empty()) {
        outputs.push_back(Output{options.savePath, record});
    }
    writeOutputs(outputs);

    if (options.csvPath != "-") {
        std::uint32_t moving = 0;
        for (const StepResult& step : trajectory.steps) {
            moving += step.moving != 0 ? 1 : 0;
        }
        std::string summary =
            render::format("%u steps, %u moving", static_cast<unsigned>(options.steps),
                           static_cast<unsigned>(moving));
        if (!trajectory.steps.empty()) {
            summary += render::format(", last position (%d, %d)",
                                      static_cast<int>(trajectory.steps.back().x),
                                      static_cast<int>(trajectory.steps.back().y));
        }
        summary += eventSummary(events);
        for (const Output& output : outputs) {
            summary += "; wrote " + output.path;
        }
        std::printf("%s\n", summary.c_str());
    }
    return 0;
}

} // namespace run
