// The run's picture: the legend's words, and the second playing that draws the path.
#include "run/run_picture.h"

#include "contract/property_table.h"
#include "contract/stored_record.h"
#include "picture/picture_words.h"
#include "picture/played_picture.h"
#include "run/run_movement.h"
#include "scenario/scenario.h"
#include "scenario/setting.h"
#include "session/formation_options.h"
#include "session/stored_record_file.h"

namespace orvant::mvxhost::run {
namespace {

namespace props = contract::props;

// Accepts either separator, and gives the path back whole when it has none.
std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Reads whatever definition the session holds at the time, so the record, changes and any object's
// own settings must be applied first. A formation run calls it before preparing any object, for
// the legend, and again after preparing each one, for that object's completion action.
DefinitionFacts ReadDefinition(const session::MovementSession& session) {
    DefinitionFacts facts;
    const std::string record = session::SavedRecord(session);
    facts.values.record.assign(record.begin(), record.end());
    for (std::size_t i = 0; i < scenario::SettingCount; ++i) {
        const scenario::Setting& setting = scenario::Settings[i];
        // The cast below keeps a negative value's bits: -1 is carried as 4294967295.
        const std::int32_t value = session.Setting(setting.propId);
        // The switch as the whole flags word, which the check box shows only in part.
        facts.values.bits[i] = setting.kind == scenario::SettingKind::Switch
                                   ? session::RecordWord(record, contract::record::FlagsOffset)
                                   : static_cast<std::uint32_t>(value);
        // Taken as the number, not the words, because playing the run needs it.
        if (setting.kind == scenario::SettingKind::Completion) {
            facts.onCompletion = value;
        }
        facts.settings.emplace_back(
            setting.name, picture::SettingValueText(setting, value, [&](std::int32_t completion) {
                // The list's words start one entry in: completion 0 reads entry 1.
                return session.Text(props::CompletionListWords[1 + completion]);
            }));
    }
    // Checked after the last read, so facts gathered while the module faulted are not returned.
    session.RequireNoFaults();
    return facts;
}

// Gathers words and plays nothing. A formation run passes no event lines and an empty reason, then
// takes the title, subtitle, settings and link from the result and fills in the per-object parts
// itself.
picture::PictureLegend PictureWords(const session::MovementSession& session,
                                    const RunOptions& options, const DefinitionFacts& definition,
                                    const std::vector<std::string>& eventLines,
                                    const std::vector<std::string>& warnings,
                                    const std::string& stoppedReason) {
    picture::PictureLegend legend;
    legend.settings = definition.settings;
    legend.title = session.MovementName();
    // File names without their directories: a record at "defs/a.bin" adds ", from record a.bin".
    legend.subtitle = picture::Subtitle(
        FileName(options.modulePath), options.steps,
        (options.recordPath.empty() ? std::string()
                                    : ", from record " + FileName(options.recordPath)) +
            (options.hasRecordHex ? ", from the record of --record-hex" : ""));
    legend.actions = eventLines;
    legend.warnings = warnings;
    legend.neverMoved = stoppedReason;
    // The link takes the events in command-line order, whereas the playing takes them through
    // `scenario::Scheduled`.
    std::vector<scenario::Event> events;
    for (const EventRequest& request : options.events) {
        events.push_back(request.event);
    }
    legend.link = scenario::FormatQuery(definition.values, options.steps, options.framesPerSecond,
                                        events, options.formation);
    return legend;
}

// The session must still hold the definition the first playing used, because the movements played
// here are made from it; with the same events and steps, the path then belongs to the run that
// `gathered` saw.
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

// Changes the session's definition as it goes and leaves the last object's in force, so a caller
// that needs another must prepare it again.
std::vector<std::string> ObjectSettingLines(const session::MovementSession& session,
                                            const std::vector<std::uint8_t>& shared,
                                            const scenario::Formation& formation) {
    std::vector<std::string> lines;
    // Object 1's values, filled on the first pass before any line is made. Object 1 is therefore
    // compared with itself, and later objects with it.
    std::uint32_t first[scenario::SettingCount] = {};
    for (std::uint32_t object = 1; object <= formation.objects; ++object) {
        session::PrepareObject(session, shared, formation, object);
        std::uint32_t own[scenario::SettingCount] = {};
        for (std::size_t i = 0; i < scenario::SettingCount; ++i) {
            own[i] = static_cast<std::uint32_t>(session.Setting(scenario::Settings[i].propId));
            if (object == 1) {
                first[i] = own[i];
            }
        }
        lines.push_back(scenario::ObjectSettingsText(own, first));
    }
    return lines;
}

// `objects` keeps ownership of the gatherers and must outlive the call, as only plain pointers to
// them are handed on. Its entries must be in object order, one per object.
void WriteFormationPicture(picture::TextSink& out, const session::MovementSession& session,
                           const std::vector<std::uint8_t>& shared,
                           const scenario::Formation& formation,
                           const std::vector<ObjectRun>& objects,
                           const picture::FormationLegend& legend) {
    std::vector<picture::PictureGatherer*> gathered;
    gathered.reserve(objects.size());
    for (const ObjectRun& object : objects) {
        gathered.push_back(object.gathered.get());
    }
    picture::WriteFormationPicture(out, gathered, legend,
                                   [&](std::uint32_t object, picture::RunSink& path) {
                                       // Objects count from 1 and the vector from 0: object 3 is
                                       // `objects[2]`.
                                       const ObjectRun& run = objects[object - 1];
                                       // The session holds one definition at a time, so this
                                       // object's must be put back before its run is played;
                                       // otherwise the path would be drawn from whichever object
                                       // was prepared last.
                                       session::PrepareObject(session, shared, formation, object);
                                       std::vector<scenario::Event> written;
                                       for (const EventRequest& request : run.options.events) {
                                           written.push_back(request.event);
                                       }
                                       // `run.options` has this object's events alone, as in its
                                       // first playing. The readbacks are chosen for the path, not
                                       // taken from --csv-detail as they were then.
                                       PlayRun(session, run.options, run.onCompletion, path,
                                               picture::PathReadbacks(run.onCompletion, written));
                                   });
}

} // namespace orvant::mvxhost::run
