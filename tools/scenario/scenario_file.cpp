// The scenario written as, and read back from, the file mvxhost run --scenario takes.
#include "scenario/scenario_file.h"

#include "scenario/query_text.h"
#include "scenario/typed_text.h"

#include <cstddef>

namespace scenario {
namespace {

// Writes a scenario as a file of comment lines and events, and turns such a file back into a
// query. The link line carries the settings, steps and frame rate, and the lines after it carry
// the events, so reading takes the link first and then parses the events at its frame rate. Writer
// and reader share ScenarioFileLinkLine and must agree on it. This tail must equal the end of what
// FormatCommandLine returns.
constexpr const char* CsvTail = " --csv circular.csv";

// The query's entries but its events, which the file holds as lines.
std::string WithoutEvents(const std::string& query) {
    std::string kept;
    for (const std::string& entry : SplitAt(query, '&')) {
        // Only the exact key is dropped; a longer key that merely begins with "actions" stays. The
        // other entries are kept as written, still encoded.
        if (entry.empty() || entry.rfind("actions=", 0) == 0 || entry == "actions") {
            continue;
        }
        kept += (kept.empty() ? "" : "&") + entry;
    }
    return kept;
}

std::string QueryOfLink(const std::string& link) {
    const std::size_t mark = link.find('?');
    return mark == std::string::npos ? link : link.substr(mark + 1);
}

} // namespace

std::string FormatScenarioFile(const DefinitionValues& definition, std::uint32_t steps,
                               std::uint32_t framesPerSecond, const std::vector<Event>& events,
                               const std::string& fileName) {
    // The command without its events, which come from the file instead.
    std::string command = FormatCommandLine(definition, steps, framesPerSecond, {});
    const std::string tail = CsvTail;
    // The tail is cut here and put back below, so that --scenario stands before --csv. The size
    // test keeps the subtraction from wrapping on a shorter command.
    if (command.size() >= tail.size() &&
        command.compare(command.size() - tail.size(), tail.size(), tail) == 0) {
        command.erase(command.size() - tail.size());
    }
    command += " --scenario " + fileName + CsvTail;
    std::string text = "# A scenario of the orvant circular movement, written by its preview.\n"
                       "# Run it with:\n"
                       "#   " +
                       command +
                       "\n"
                       "# Drop this file on the preview page to open it there again.\n";
    text += ScenarioFileLinkLine;
    text += "?" + FormatQuery(definition, steps, framesPerSecond, {}) + "\n";
    for (const Event& event : events) {
        text += FormatEvent(event) + "\n";
    }
    return text;
}

OpenedScenarioFile ReadScenarioFileQuery(const std::string& text, const std::string& baseQuery) {
    OpenedScenarioFile opened;
    std::string link = baseQuery;
    const std::string prefix = ScenarioFileLinkLine;
    for (const std::string& line : SplitAt(text, '\n')) {
        const std::string trimmed = Trimmed(line);
        // The prefix is compared without its final space, which Trimmed removes when nothing
        // follows it; a bare link line is then still recognised and gives an empty link.
        if (trimmed.rfind(prefix.substr(0, prefix.size() - 1), 0) == 0) {
            if (opened.linked) {
                opened.problems.push_back(
                    Problem{"link", "the file holds two preview links; keep one"});
                return opened;
            }
            opened.linked = true;
            link = Trimmed(trimmed.substr(prefix.size() - 1));
        }
    }
    const std::string query = WithoutEvents(QueryOfLink(link));
    const ParsedScenario parsed = ParseQuery(query);
    for (const Problem& problem : parsed.problems) {
        opened.problems.push_back(Problem{"link", problem.text});
    }
    // The link line starts with #, so this pass skips it as a comment.
    const ParsedFile file = ParseScenarioFile(text, parsed.scenario.framesPerSecond);
    for (const Problem& problem : file.problems) {
        opened.problems.push_back(problem);
    }
    // Nothing is opened in part: one problem from the link or the events leaves the query empty.
    if (!opened.problems.empty()) {
        return opened;
    }
    std::vector<Event> events;
    events.reserve(file.events.size());
    for (const FileEvent& event : file.events) {
        events.push_back(event.event);
    }
    opened.query = query;
    if (!events.empty()) {
        // Encoding matters here: a raw # as in stop@50#2 would make ParseQuery cut the query at
        // that point.
        opened.query += (opened.query.empty() ? "actions=" : "&actions=") +
                        PercentEncoded(FormatEventList(events));
    }
    return opened;
}

} // namespace scenario
