#pragma once

// The scenario as the file `mvxhost run --scenario` reads: its events one a line, after comment
// lines that carry the rest of the run (the command that runs the file, and the preview link of
// its settings, steps and frame rate), so that the page opens the same scenario from it again.

#include "scenario/event.h"
#include "scenario/scenario.h"
#include "scenario/scenario_format.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

// The comment line that holds the preview link: "# preview link: ?QUERY".
inline constexpr const char* ScenarioFileLinkLine = "# preview link: ";

// The file: a heading, the command that runs it (named fileName), the link line (the query of
// the settings, steps and frame rate, without the events), then each event on a line of its own
// in the order given, written as it was written.
std::string FormatScenarioFile(const DefinitionValues& definition, std::uint32_t steps,
                               std::uint32_t framesPerSecond, const std::vector<Event>& events,
                               const std::string& fileName);

struct OpenedScenarioFile {
    std::string query;   // the link that opens the file's scenario; empty when refused
    bool linked = false; // the file carried its own link; else the base query gave the rest
    std::vector<Problem> problems;
};

// The query that opens a scenario file: the link of its link line, or, for a file without one,
// `baseQuery` (the settings, steps and frame rate of the scenario at hand; its events are
// dropped), with the file's events, their times read at that link's frame rate. Any bad line,
// or a link line that cannot be read, refuses the whole file.
OpenedScenarioFile ReadScenarioFileQuery(const std::string& text, const std::string& baseQuery);

} // namespace scenario
