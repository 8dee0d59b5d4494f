// Whole scenarios read from a file or a page's query with their problems, and the events' order.
#include "scenario/scenario.h"

#include "scenario/event_time.h"
#include "scenario/number_text.h"
#include "scenario/query_text.h"
#include "scenario/record_text.h"
#include "scenario/typed_text.h"
#include "units/frames.h"

#include <algorithm>
#include <map>
#include <utility>

namespace scenario {
namespace {

// Turns an author's text into a Scenario and gathers what it refuses as problems instead of
// stopping at the first. ParseQuery splits a query into entries and reads each by its key; steps,
// events and the check of per-object changes wait until the end, because they depend on the frame
// rate, step count and object count wherever those keys stand. ParseEventList and
// ParseScenarioFile both read events through ParseEvent, but only the list compares them with the
// last step. ProblemGroup shortens long lists of refusals and AddProblem joins those of one kind.
// ScheduledOrder sorts the accepted events by step.
constexpr std::size_t QuotedProblems = 3; // of one kind, before "and N more"

// Words about many things of one kind, of which only the first few are quoted whole.
class ProblemGroup {
public:
    ProblemGroup(std::string kind, std::string noun)
        : kind_(std::move(kind)), noun_(std::move(noun)) {}

    // A text that ends with `note` is kept without it, and the note said once, at the end.
    void Add(const std::string& text, const std::string& note = "") {
        std::string item = text;
        // The strict > keeps a text that is nothing but the note, since cutting it would leave an
        // empty item.
        if (!note.empty() && item.size() > note.size() &&
            item.compare(item.size() - note.size(), note.size(), note) == 0) {
            item.resize(item.size() - note.size());
            note_ = note;
        }
        if (items_.size() < QuotedProblems) {
            items_.push_back(item);
        }
        // Counts texts that are not kept as well, so AddTo can tell how many went unquoted.
        ++count_;
    }

    // The group's one problem, if it holds any; `ending` closes a group of one to three.
    void AddTo(std::vector<Problem>& problems, const std::string& ending) const {
        if (count_ == 0) {
            return;
        }
        std::string text;
        for (const std::string& item : items_) {
            text += (text.empty() ? "" : "; ") + item;
        }
        text += note_;
        // After 5 texts, 3 are quoted and 5 - 3 = 2 are summed up; with 3 or fewer nothing is left
        // over and the else branch closes the sentence.
        if (count_ > items_.size()) {
            text +=
                "; and " + Counted(count_ - items_.size()) + " more " + noun_ + " were " + ending;
        } else {
            text += (count_ == 1 ? "; it is " : "; they are ") + ending;
        }
        problems.push_back(Problem{kind_, text});
    }

private:
    std::string kind_;
    std::string noun_;
    std::vector<std::string> items_;
    std::string note_;
    std::size_t count_ = 0;
};

// A problem of that kind, or a new one: one per kind, its words joined.
void AddProblem(std::vector<Problem>& problems, const std::string& kind, const std::string& text) {
    // A repeated key's note and the refusal that follows it share one problem this way; callers
    // add the note first so that it reads first.
    for (Problem& problem : problems) {
        if (problem.kind == kind) {
            problem.text += "; " + text;
            return;
        }
    }
    problems.push_back(Problem{kind, text});
}

// In what QueryEntries returns, values is never empty; LatestTaken and the actions branch rely on
// that when they call back().
struct QueryEntry {
    std::string key;
    std::vector<std::string> values; // in the order given; the key stands where it last stood
};

// Reduces an address or a bare query to one entry per decoded key. For a=1&b=2&a=3 the second a
// takes over the values of the first, so the result is b with {2}, then a with {1, 3}. ParseQuery
// records setting changes in this order.
std::vector<QueryEntry> QueryEntries(const std::string& address) {
    std::string query = address;
    // The fragment goes first, so that a ? inside it is not taken for the start of the query.
    const std::size_t hash = query.find('#');
    if (hash != std::string::npos) {
        query.erase(hash);
    }
    const std::size_t question = query.find('?');
    if (question != std::string::npos) {
        query.erase(0, question + 1);
    }
    std::vector<QueryEntry> entries;
    std::map<std::string, std::size_t> latest; // each key's last entry
    for (const std::string& part : SplitAt(query, '&')) {
        if (part.empty()) {
            continue;
        }
        const std::size_t equals = part.find('=');
        QueryEntry entry;
        // Decoding comes after the splits at & and =, so an encoded & or = stays part of its key
        // or value. Without an =, substr(0, npos) takes the whole part as the key, and the value
        // is empty.
        entry.key = PercentDecoded(part.substr(0, equals));
        // A repeated key moves to where it last stood, with all its values.
        const auto earlier = latest.find(entry.key);
        if (earlier != latest.end()) {
            entry.values = std::move(entries[earlier->second].values);
        }
        entry.values.push_back(
            equals == std::string::npos ? std::string() : PercentDecoded(part.substr(equals + 1)));
        latest[entry.key] = entries.size();
        entries.push_back(std::move(entry));
    }
    std::vector<QueryEntry> kept;
    // An entry whose values moved to a later one is empty by now and is dropped.
    for (QueryEntry& entry : entries) {
        if (!entry.values.empty()) {
            kept.push_back(std::move(entry));
        }
    }
    return kept;
}

// The value a key counts with: its last, or when that is refused the latest one taken before
// it. For a repeated key, `repeated` says which value counted and why a later one did not.
template <typename T, typename Parse>
Parsed<T> LatestTaken(const QueryEntry& entry, Parse parse, std::string& repeated) {
    // Needs at least one value. `repeated` is written only when there are two or more, so callers
    // test it for empty to see whether there is a note to add.
    const std::string& lastText = entry.values.back();
    Parsed<T> last = parse(lastText);
    const std::size_t times = entry.values.size();
    if (times == 1) {
        return last;
    }
    const std::string given = entry.key + " is given " + std::to_string(times) + " times; ";
    if (last.Ok()) {
        repeated = given + "the last, " + Quoted(lastText) + ", counts";
        return last;
    }
    // The unsigned i is tested before it is lowered, so the search starts just before the last
    // value and still reaches index 0: with 3 values it tries 1, then 0.
    for (std::size_t i = times - 1; i-- > 0;) {
        Parsed<T> earlier = parse(entry.values[i]);
        if (earlier.Ok()) {
            repeated = given + "the last, " + Quoted(lastText) + ", is refused (" + last.problem +
                       "), so the latest value taken, " + Quoted(entry.values[i]) + ", counts";
            return earlier;
        }
    }
    // The last value's refusal is returned, so the caller reports both this note and why that
    // value failed.
    repeated = given + "none of them is taken";
    return last;
}

// N.NAME: a setting of object N alone.
bool IsObjectKey(const std::string& key) {
    // The parse result is dropped, since an empty value may be refused; only the flag, which tells
    // whether the key has this form, counts. ParseQuery parses the real value later.
    bool objectKey = false;
    ParseObjectKey(key, "", objectKey);
    return objectKey;
}

} // namespace

std::string AfterLastStep(const Event& event, std::uint32_t steps) {
    // An event at the last step itself is within the run: with 300 steps, 300 passes and 301 is
    // refused.
    if (event.step <= steps) {
        return "";
    }
    return Quoted(FormatEvent(event)) +
           (event.timed ? " (step " + std::to_string(event.step) + ")" : "") +
           " comes after the last step (" + std::to_string(steps) + ")";
}

ParsedEvents ParseEventList(const std::string& text, std::uint32_t steps,
                            std::uint32_t framesPerSecond, const std::string& kind,
                            const std::string& ending) {
    ParsedEvents parsed;
    ProblemGroup refused(kind, "actions");
    const std::string known = KnownNamesNote();
    // A field of blanks would otherwise be reported as an empty item 1.
    if (Trimmed(text).empty()) {
        return parsed;
    }
    std::size_t item = 0;
    for (const std::string& part : SplitAt(text, ',')) {
        // Raised before any check, so the number is the item's place in the text: in E,,E the
        // empty one is item 2.
        ++item;
        if (Trimmed(part).empty()) {
            refused.Add("item " + std::to_string(item) +
                        " is empty: one comma separates two events");
            continue;
        }
        const Parsed<Event> event = ParseEvent(part, framesPerSecond);
        const std::string late = event.Ok() ? AfterLastStep(event.value, steps) : "";
        if (!event.Ok()) {
            refused.Add(event.problem, known);
        } else if (!late.empty()) {
            refused.Add(late);
            parsed.beyond.push_back(event.value);
        } else {
            parsed.events.push_back(event.value);
        }
    }
    refused.AddTo(parsed.problems, ending);
    return parsed;
}

ParsedFile ParseScenarioFile(const std::string& text, std::uint32_t framesPerSecond) {
    ParsedFile parsed;
    std::size_t line = 0;
    for (std::string content : SplitAt(text, '\n')) {
        // Blank and comment lines count too, so the number matches the line in the file.
        ++line;
        // A # after a step names the event's object (stop@50#2); a comment's starts the line
        // or follows a blank.
        for (std::size_t hash = content.find('#'); hash != std::string::npos;
             hash = content.find('#', hash + 1)) {
            // In "stop@50#2 # note" the # at index 7 follows a digit and stays; the one at index
            // 10 follows a space, and the text from there on is erased.
            if (hash == 0 || content[hash - 1] == ' ' || content[hash - 1] == '\t') {
                content.erase(hash);
                break;
            }
        }
        if (Trimmed(content).empty()) {
            continue;
        }
        const Parsed<Event> event = ParseEvent(content, framesPerSecond);
        if (event.Ok()) {
            parsed.events.push_back(FileEvent{event.value, line});
        } else {
            parsed.problems.push_back(Problem{"line " + std::to_string(line), event.problem});
        }
    }
    return parsed;
}

Parsed<std::uint32_t> ParseSteps(const std::string& text, std::uint32_t framesPerSecond) {
    // A time depends on the frame rate, so 8s is 480 steps at 60 frames per second but 400 at 50;
    // a bare number is a count of steps whatever the rate.
    if (IsTimeText(text)) {
        const Parsed<Time> time = ParseTime(text);
        return time.Ok() ? RunStepsIn(time.value, framesPerSecond, MaxSteps)
                         : Refused<std::uint32_t>(time.problem);
    }
    const Parsed<std::int64_t> steps = ParseWhole(text, 0, MaxSteps);
    return steps.Ok()
               ? Taken(static_cast<std::uint32_t>(steps.value))
               : Refused<std::uint32_t>(steps.problem + "; a run in seconds ends with s: 8s");
}

// A refused value leaves the scenario's default in place and reading goes on, so callers must look
// at the problems to learn that something was dropped.
ParsedScenario ParseQuery(const std::string& text) {
    ParsedScenario parsed;
    Scenario& scenario = parsed.scenario;
    std::vector<Problem>& problems = parsed.problems;
    ProblemGroup unknown("keys", "keys");
    std::string actions;
    const std::vector<QueryEntry> entries = QueryEntries(text);
    const QueryEntry* stepsEntry = nullptr; // read once the frame rate is known
    for (const QueryEntry& entry : entries) {
        // Looked up early but tested after the fixed words and the N.NAME form, which therefore
        // win over a setting.
        const Setting* setting = FindSetting(entry.key.c_str());
        std::string repeated;
        if (entry.key == "steps") {
            stepsEntry = &entry;
        } else if (entry.key == "fps") {
            const Parsed<std::uint32_t> frames =
                LatestTaken<std::uint32_t>(entry, ParseFramesPerSecond, repeated);
            if (!repeated.empty()) {
                AddProblem(problems, entry.key, repeated);
            }
            if (frames.Ok()) {
                scenario.framesPerSecond = frames.value;
            } else {
                AddProblem(problems, "fps",
                           "fps: " + frames.problem + "; the times are at " +
                               units::FramesPerSecondText(DefaultFramesPerSecond));
            }
        } else if (entry.key == "actions") {
            // Every list is taken, its bad events left out: the last counts.
            actions = entry.values.back();
            if (entry.values.size() > 1) {
                AddProblem(problems, entry.key,
                           entry.key + " is given " + std::to_string(entry.values.size()) +
                               " times; the last, " + Quoted(actions) + ", counts");
            }
        } else if (entry.key == "record") {
            const Parsed<std::vector<std::uint8_t>> record =
                LatestTaken<std::vector<std::uint8_t>>(entry, ParseRecordHex, repeated);
            if (!repeated.empty()) {
                AddProblem(problems, entry.key, repeated);
            }
            if (record.Ok()) {
                scenario.hasRecord = true;
                scenario.record = record.value;
            } else {
                AddProblem(problems, "record",
                           "record: " + record.problem + "; no record is loaded");
            }
        } else if (entry.key == "objects") {
            const Parsed<std::uint32_t> objects =
                LatestTaken<std::uint32_t>(entry, ParseObjectCount, repeated);
            if (!repeated.empty()) {
                AddProblem(problems, entry.key, repeated);
            }
            if (objects.Ok()) {
                scenario.formation.objects = objects.value;
            } else {
                AddProblem(problems, "objects",
                           "objects: " + objects.problem + "; the run has 1 object");
            }
        } else if (entry.key == "spread" || entry.key == "spreadRadius") {
            const bool angles = entry.key == "spread";
            const Parsed<SpreadRange> range = LatestTaken<SpreadRange>(
                entry, angles ? ParseAngleSpread : ParseRadiusSpread, repeated);
            if (!repeated.empty()) {
                AddProblem(problems, entry.key, repeated);
            }
            if (range.Ok()) {
                (angles ? scenario.formation.angles : scenario.formation.radii) = range.value;
            } else {
                AddProblem(problems, entry.key,
                           entry.key + ": " + range.problem + "; nothing is spread");
            }
        } else if (IsObjectKey(entry.key)) {
            bool objectKey = false;
            const Parsed<ObjectChange> change = LatestTaken<ObjectChange>(
                entry,
                [&](const std::string& value) {
                    return ParseObjectKey(entry.key, value, objectKey);
                },
                repeated);
            if (!repeated.empty()) {
                AddProblem(problems, entry.key, repeated);
            }
            if (change.Ok()) {
                scenario.formation.changes.push_back(change.value);
            } else {
                AddProblem(problems, entry.key, change.problem + "; it is left as it was");
            }
        } else if (setting != nullptr) {
            const Parsed<std::uint32_t> bits = LatestTaken<std::uint32_t>(
                entry,
                [setting](const std::string& value) { return ParseSettingValue(*setting, value); },
                repeated);
            if (!repeated.empty()) {
                AddProblem(problems, entry.key, repeated);
            }
            if (bits.Ok()) {
                // A repeated key has a single entry, so it adds one change and not one per value.
                scenario.changes.push_back(SettingChange{setting, bits.value});
            } else {
                AddProblem(problems, setting->name, bits.problem + "; it is left as it was");
            }
        } else {
            unknown.Add(Quoted(entry.key) + " is no key of a link");
        }
    }
    // Only now is the frame rate settled: in steps=8s&fps=50 the rate comes second, yet the run
    // must be 8 * 50 = 400 steps.
    if (stepsEntry != nullptr) {
        std::string repeated;
        const std::uint32_t frames = scenario.framesPerSecond;
        const Parsed<std::uint32_t> steps = LatestTaken<std::uint32_t>(
            *stepsEntry, [frames](const std::string& value) { return ParseSteps(value, frames); },
            repeated);
        if (!repeated.empty()) {
            AddProblem(problems, "steps", repeated);
        }
        if (steps.Ok()) {
            scenario.steps = steps.value;
        } else {
            AddProblem(problems, "steps",
                       "steps: " + steps.problem + "; the run takes " +
                           std::to_string(DefaultSteps) + " steps");
        }
    }
    // Must follow the reading of steps, which decides which events come too late.
    ParsedEvents events = ParseEventList(actions, scenario.steps, scenario.framesPerSecond);
    // What names an object the formation does not have is refused, the rest taken.
    Formation& formation = scenario.formation;
    std::vector<ObjectChange> owned;
    for (const ObjectChange& change : formation.changes) {
        // Each change is tried in a copy of the formation that holds it alone, so a problem
        // belongs to that change. This waits for the end of the loop because objects= may come
        // later: in 3.radius=50&objects=2 the change is refused here.
        Formation alone = formation;
        alone.changes = {change};
        const std::string problem = CheckFormation(alone, {});
        if (problem.empty()) {
            owned.push_back(change);
        } else {
            AddProblem(problems, "objects", problem + "; it is left out");
        }
    }
    formation.changes = owned;
    ProblemGroup untargeted("actions", "actions");
    for (const Event& event : events.events) {
        // The formation holds only accepted changes by now, so a change already reported is not
        // blamed on every event.
        const std::string problem = CheckFormation(formation, {event});
        if (problem.empty()) {
            scenario.events.push_back(event);
        } else {
            untargeted.Add(problem);
        }
    }
    // Added to the list's own problems, so the loop below folds both into the one problem of kind
    // "actions".
    untargeted.AddTo(events.problems, "left out");
    parsed.beyond = events.beyond;
    for (const Problem& problem : events.problems) {
        AddProblem(problems, problem.kind, problem.text);
    }
    // Built from Settings so that the advice follows the table; the fixed words after it have to
    // be kept in step with the branches above by hand.
    std::string keys;
    for (const Setting& setting : Settings) {
        keys += std::string(setting.name) + ", ";
    }
    unknown.AddTo(problems, "ignored (a link takes " + keys +
                                "steps, fps, actions, record, objects, spread, spreadRadius and "
                                "N.NAME for object N's own setting)");
    return parsed;
}

// Sorts positions, not events, so a caller can map each back to the list as given. Events at steps
// 50, 10, 50 give 1, 0, 2: the stable sort keeps the two at step 50 in their given order, which
// std::sort would not promise.
std::vector<std::size_t> ScheduledOrder(const std::vector<Event>& events) {
    std::vector<std::size_t> order(events.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return events[a].step < events[b].step; });
    return order;
}

std::vector<Event> Scheduled(const std::vector<Event>& events) {
    std::vector<Event> scheduled;
    for (const std::size_t index : ScheduledOrder(events)) {
        scheduled.push_back(events[index]);
    }
    return scheduled;
}

} // namespace scenario
