// The run's picture: the legend's words, and the second playing that draws the path.
#include "run/run_picture.h"

#include "contract/property_table.h"
#include "run/run_movement.h"
#include "scenario/completion.h"
#include "scenario/setting.h"

namespace orvant::mvxhost::run {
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

} // namespace

DefinitionFacts ReadDefinition(const session::MovementSession& session) {
    DefinitionFacts facts;
    for (const scenario::Setting& setting : scenario::Settings) {
        const std::int32_t value = session.Setting(setting.propId);
        if (setting.kind == scenario::SettingKind::Completion) {
            facts.onCompletion = value;
        }
        facts.settings.emplace_back(setting.name, SettingText(session, setting, value));
    }
    session.RequireNoFaults();
    return facts;
}

render::PictureLegend PictureWords(const session::MovementSession& session,
                                   const RunOptions& options, const DefinitionFacts& definition,
                                   const std::vector<std::string>& eventLines,
                                   const std::vector<std::string>& warnings,
                                   const std::string& stoppedReason) {
    render::PictureLegend legend;
    legend.settings = definition.settings;
    legend.title = session.MovementName();
    legend.subtitle =
        FileName(options.modulePath) + ", " + std::to_string(options.steps) + " steps" +
        (options.recordPath.empty() ? std::string()
                                    : ", from record " + FileName(options.recordPath)) +
        (options.hasRecordHex ? ", from the record of --record-hex" : "");
    legend.actions = eventLines;
    legend.warnings = warnings;
    legend.neverMoved = stoppedReason;
    return legend;
}

void WritePicture(render::TextSink& out, const session::MovementSession& session,
                  const RunOptions& options, std::int32_t onCompletion,
                  render::PictureGatherer& gathered, PathSteps& kept,
                  const render::PictureLegend& legend) {
    // Only a reset needs the get codes at every step: the path breaks where it jumps back.
    const bool resets = ResetsPossible(onCompletion, options);
    render::WriteSvgPicture(out, gathered.Facts(), gathered.Repeats(), legend, [&](RunSink& path) {
        if (kept.Kept()) {
            kept.Replay(path);
            return;
        }
        PlayRun(session, options, onCompletion, path,
                resets ? Readbacks::WhileSpiralRuns : Readbacks::AtEvents);
    });
}

} // namespace orvant::mvxhost::run
