// The run's picture: the legend's words, and the second playing that draws the path.
#include "run/run_picture.h"

#include "contract/property_table.h"
#include "picture/picture_words.h"
#include "picture/played_picture.h"
#include "run/run_movement.h"
#include "scenario/scenario.h"
#include "scenario/setting.h"

namespace orvant::mvxhost::run {
namespace {

namespace props = contract::props;

std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

DefinitionFacts ReadDefinition(const session::MovementSession& session) {
    DefinitionFacts facts;
    for (const scenario::Setting& setting : scenario::Settings) {
        const std::int32_t value = session.Setting(setting.propId);
        if (setting.kind == scenario::SettingKind::Completion) {
            facts.onCompletion = value;
        }
        facts.settings.emplace_back(
            setting.name, picture::SettingValueText(setting, value, [&](std::int32_t completion) {
                return session.Text(props::CompletionListWords[1 + completion]);
            }));
    }
    session.RequireNoFaults();
    return facts;
}

picture::PictureLegend PictureWords(const session::MovementSession& session,
                                    const RunOptions& options, const DefinitionFacts& definition,
                                    const std::vector<std::string>& eventLines,
                                    const std::vector<std::string>& warnings,
                                    const std::string& stoppedReason) {
    picture::PictureLegend legend;
    legend.settings = definition.settings;
    legend.title = session.MovementName();
    legend.subtitle = picture::Subtitle(
        FileName(options.modulePath), options.steps,
        (options.recordPath.empty() ? std::string()
                                    : ", from record " + FileName(options.recordPath)) +
            (options.hasRecordHex ? ", from the record of --record-hex" : ""));
    legend.actions = eventLines;
    legend.warnings = warnings;
    legend.neverMoved = stoppedReason;
    return legend;
}

void WritePicture(picture::TextSink& out, const session::MovementSession& session,
                  const RunOptions& options, std::int32_t onCompletion,
                  picture::PictureGatherer& gathered, const picture::PictureLegend& legend) {
    std::vector<scenario::Event> written;
    for (const EventRequest& request : options.events) {
        written.push_back(request.event);
    }
    picture::WritePlayedPicture(
        out, [&] { return PlayedMovement(session); }, [&] { session.RequireNoFaults(); },
        scenario::Scheduled(written), options.steps, onCompletion, gathered, legend);
}

} // namespace orvant::mvxhost::run
