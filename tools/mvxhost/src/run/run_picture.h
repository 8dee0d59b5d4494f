#pragma once
// The run's picture: its legend's words, and the picture drawn over a second playing of the run.

#include "picture/formation_picture.h"
#include "picture/picture_facts.h"
#include "picture/svg_picture.h"
#include "run/run_options.h"
#include "scenario/scenario_format.h"
#include "session/movement_session.h"

#include <memory>
#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// The settings as the legend lists them, and the definition's completion action.
struct DefinitionFacts {
    std::vector<std::pair<std::string, std::string>> settings; // name, value as the legend says it
    std::int32_t onCompletion = 0;
    scenario::DefinitionValues values; // as a link says them
};
DefinitionFacts ReadDefinition(const session::MovementSession& session);

// The legend's words of the run.
picture::PictureLegend PictureWords(const session::MovementSession& session,
                                    const RunOptions& options, const DefinitionFacts& definition,
                                    const std::vector<std::string>& eventLines,
                                    const std::vector<std::string>& warnings,
                                    const std::string& stoppedReason);

// Writes the picture from what `gathered` saw of the run, playing it again for the path.
void WritePicture(picture::TextSink& out, const session::MovementSession& session,
                  const RunOptions& options, std::int32_t onCompletion,
                  picture::PictureGatherer& gathered, const picture::PictureLegend& legend);

// One object's part of a run of several, as the picture draws it.
struct ObjectRun {
    RunOptions options; // with the object's own events alone
    std::int32_t onCompletion = 0;
    std::unique_ptr<picture::PictureGatherer> gathered;
};

// Each object's own settings said beside object 1's, for the legend: each object prepared in
// turn from the scenario's record `shared`.
std::vector<std::string> ObjectSettingLines(const session::MovementSession& session,
                                            const std::vector<std::uint8_t>& shared,
                                            const scenario::Formation& formation);

// Writes the picture of several objects from what each one's gatherer saw of its run, playing
// each run again, its object prepared from `shared`, for its path.
void WriteFormationPicture(picture::TextSink& out, const session::MovementSession& session,
                           const std::vector<std::uint8_t>& shared,
                           const scenario::Formation& formation,
                           const std::vector<ObjectRun>& objects,
                           const picture::FormationLegend& legend);

} // namespace orvant::mvxhost::run
