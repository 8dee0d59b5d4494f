#pragma once
// The run's picture: its legend's words, and the picture drawn over a second playing of the run.

#include "picture/picture_facts.h"
#include "picture/svg_picture.h"
#include "run/run_options.h"
#include "session/movement_session.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// The settings as the legend lists them, and the definition's completion action.
struct DefinitionFacts {
    std::vector<std::pair<std::string, std::string>> settings; // name, value as the legend says it
    std::int32_t onCompletion = 0;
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

} // namespace orvant::mvxhost::run
