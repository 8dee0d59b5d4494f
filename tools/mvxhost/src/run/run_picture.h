#pragma once
// The run's picture: its legend's words, and the picture drawn over a second playing of the run.

#include "render/picture_facts.h"
#include "render/svg_picture.h"
#include "run/path_steps.h"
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
render::PictureLegend PictureWords(const session::MovementSession& session,
                                   const RunOptions& options, const DefinitionFacts& definition,
                                   const std::vector<std::string>& eventLines,
                                   const std::vector<std::string>& warnings,
                                   const std::string& stoppedReason);

// Writes the picture from what `gathered` saw of the run, with the path from `kept`, or from a
// second playing of the run where `kept` holds none of it.
void WritePicture(render::TextSink& out, const session::MovementSession& session,
                  const RunOptions& options, std::int32_t onCompletion,
                  render::PictureGatherer& gathered, PathSteps& kept,
                  const render::PictureLegend& legend);

} // namespace orvant::mvxhost::run
