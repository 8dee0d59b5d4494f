// The author's picture of the page's scenario: the same SVG bytes that `mvxhost run --svg` writes
// for the scenario's command line (scenario::FormatCommandLine), drawn by the same C++
// (tools/picture/) over the movement's own definition and runtime sources, with the words the
// real module's host would read from its sheet and string table.
//
//   PictureText(query, length, ticks, ticksLength) -> {svg, width, height,
//       view: {left, top, scale, drawLeft, drawTop}, colours} | {problems: [problem]}
//       query: the page's link query (scenario_api.cpp); ticks: "" for none, or the time between
//       the trail's tick marks in the vocabulary's forms ("1s", or steps). A game point (x, y)
//       is at the picture's pixel (drawLeft + (x - left) * scale, drawTop + (y - top) * scale).
//       A query with problems is refused with them: the picture is of a scenario mvxhost runs.
//       colours: each object's colour, from object 1, as ObjectColour gives them.
//   ObjectColour(object) -> "#rrggbb": object `object`'s colour (from 1) in every picture, for
//       the live canvas; a static text, not released.
#include "definition/circular_mvt.h"
#include "definition/property_table.h"
#include "picture/formation_picture.h"
#include "picture/object_colours.h"
#include "picture/picture_facts.h"
#include "picture/picture_words.h"
#include "picture/play_run.h"
#include "resources/product.h"
#include "scenario/event_line.h"
#include "scenario/scenario.h"
#include "scenario/scenario_format.h"
#include "scenario/setting_warnings.h"
#include "scenario/tick_interval.h"
#include "web/wasm_exports/definition_values.h"
#include "web/wasm_exports/json_text.h"
#include "web/wasm_exports/kept_path.h"
#include "web/wasm_exports/picture_movement.h"
#include "web/wasm_exports/scenario_definition.h"
#include "web/wasm_exports/scenario_json.h"
#include "web/wasm_exports/string_table.h"
#include "web/wasm_exports/web_export.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The picture held whole: the page takes it as one text.
class StringSink : public picture::TextSink {
public:
    void Write(const char* bytes, std::size_t size) override { text_.append(bytes, size); }
    using picture::TextSink::Write;
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Each applied event's line, as mvxhost's run report says it.
class EventLines : public picture::RunSink {
public:
    explicit EventLines(std::uint32_t framesPerSecond) : framesPerSecond_(framesPerSecond) {}
    void Event(const scenario::AppliedEvent& applied) override {
        lines_.push_back(scenario::EventLine(applied, framesPerSecond_));
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::uint32_t framesPerSecond_;
};

std::string Text(std::uint32_t id) {
    const char* text = web::FindText(id);
    return text != nullptr ? text : "";
}

// The sheet as the host reads it from the module's property table.
std::vector<scenario::SheetLimits> SheetRows() {
    std::vector<scenario::SheetLimits> rows;
    for (std::size_t i = 0; i < orvant::PropertyRowCount; ++i) {
        const orvant::PropEntry& entry = orvant::PropertyTable[i];
        scenario::SheetLimits row;
        row.propId = entry.propId;
        row.name = Text(entry.nameId);
        row.isNumber = entry.type == orvant::TypeNumber;
        row.isList = entry.type == orvant::TypeList;
        if (row.isNumber && entry.param != nullptr) {
            const auto* range = static_cast<const orvant::PropRange*>(entry.param);
            row.hasRange = true;
            row.minimum = range->minimum;
            row.maximum = range->maximum;
        }
        if (row.isList && entry.param != nullptr) {
            // A leading 0, then the items up to a closing 0.
            const auto* words = static_cast<const std::uint32_t*>(entry.param);
            for (std::size_t item = 1; words[item] != 0; ++item) {
                row.listItems.push_back(Text(words[item]));
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// A setting as the sheet reads it: a property value's 32 bits, or the check box.
std::int32_t SettingBits(orvant::MvtBase* definition, const scenario::Setting& setting) {
    return setting.kind == scenario::SettingKind::Switch
               ? definition->GetPropertyCheck(0, setting.propId)
               : web::PropertyNumber(definition, setting.propId);
}

// The legend's settings of a definition.
void ListSettings(orvant::MvtBase* definition,
                  std::vector<std::pair<std::string, std::string>>& settings) {
    for (const scenario::Setting& setting : scenario::Settings) {
        const std::int32_t value = SettingBits(definition, setting);
        settings.emplace_back(
            setting.name, picture::SettingValueText(setting, value, [](std::int32_t completion) {
                return Text(orvant::CompletionList[1 + completion]);
            }));
    }
}

// What each line of an object's own starts with, in a run of several as mvxhost says it.
std::string ObjectLabel(const scenario::Formation& formation, std::uint32_t object) {
    return formation.IsSingle() ? std::string() : "object " + std::to_string(object) + ": ";
}

std::vector<std::string> DefinitionWarnings(orvant::CircularMvt& definition,
                                            std::uint32_t framesPerSecond) {
    return scenario::SettingWarnings(
        SheetRows(),
        [&](std::uint32_t propId) {
            const scenario::Setting* setting = scenario::FindSettingByProperty(propId);
            return setting != nullptr ? SettingBits(&definition, *setting)
                                      : web::PropertyNumber(&definition, propId);
        },
        definition.flags, framesPerSecond);
}

// What mvxhost says of each event it will not take as written, naming it as its command line
// writes it.
void AddEventWarnings(std::vector<std::string>& warnings,
                      const std::vector<scenario::Event>& events) {
    for (const scenario::Event& event : events) {
        const std::string warning = scenario::EventWarning(event);
        if (!warning.empty()) {
            warnings.push_back("--action " + scenario::FormatEvent(event) + ": " + warning);
        }
    }
}

// One object's run: its definition, the events for it, and what the first playing gathered,
// with its path's steps when they are kept.
struct ObjectRun {
    orvant::CircularMvt definition;
    std::vector<scenario::Event> scheduled;
    std::int32_t onCompletion = 0;
    std::unique_ptr<picture::PictureGatherer> gathered;
    std::unique_ptr<web::KeptPath> path;
};

// Plays one object's run into the gatherer and the event lines, and its path's steps when
// `keepPath`; sets `missing` when memory ran out for a runtime movement.
void GatherRun(ObjectRun& run, std::uint32_t steps, picture::TickPlan ticks, bool keepPath,
               std::vector<std::string>& actions, const std::string& label, bool& missing) {
    const std::uint32_t framesPerSecond = ticks.framesPerSecond;
    run.gathered = std::make_unique<picture::PictureGatherer>(steps, ticks);
    EventLines lines(framesPerSecond);
    picture::RunSinks sinks;
    sinks.Add(*run.gathered);
    sinks.Add(lines);
    if (keepPath) {
        run.path = std::make_unique<web::KeptPath>();
        sinks.Add(*run.path);
    }
    picture::PlayRun([&] { return web::PictureMovement(&run.definition, missing); }, [] {},
                     run.scheduled, steps, run.onCompletion, sinks,
                     picture::Readbacks::WhileSpiralRuns);
    for (const std::string& line : lines.Lines()) {
        actions.push_back(label + line);
    }
}

// Each object its own definition: the scenario's, then the object's own settings; with the
// events for it.
std::vector<std::unique_ptr<ObjectRun>> ObjectRuns(const scenario::Scenario& scenario) {
    std::vector<std::unique_ptr<ObjectRun>> runs;
    for (std::uint32_t object = 1; object <= scenario.formation.objects; ++object) {
        runs.push_back(std::make_unique<ObjectRun>());
        ObjectRun& run = *runs.back();
        std::vector<scenario::Problem> ignored; // the scenario's definition took them already
        web::MakeScenarioDefinition(&run.definition, scenario, ignored);
        for (const scenario::SettingChange& change :
             scenario::ObjectSettings(scenario.formation, object)) {
            web::ApplySetting(&run.definition, change);
        }
        run.scheduled = scenario::Scheduled(scenario::ObjectEvents(scenario.events, object));
        run.onCompletion = web::PropertyNumber(&run.definition, scenario::PropOnCompletion);
    }
    return runs;
}

// Each object's own settings said beside object 1's.
std::vector<std::string> ObjectSettingLines(const std::vector<std::unique_ptr<ObjectRun>>& runs) {
    std::vector<std::string> lines;
    std::uint32_t first[scenario::SettingCount] = {};
    for (const auto& run : runs) {
        std::uint32_t own[scenario::SettingCount] = {};
        for (std::size_t i = 0; i < scenario::SettingCount; ++i) {
            own[i] =
                static_cast<std::uint32_t>(SettingBits(&run->definition, scenario::Settings[i]));
            if (run == runs.front()) {
                first[i] = own[i];
            }
        }
        lines.push_back(scenario::ObjectSettingsText(own, first));
    }
    return lines;
}

// The ticks asked for, at the scenario's frame rate; a refusal is a "ticks" problem.
picture::TickPlan TicksOf(const std::string& text, std::uint32_t framesPerSecond,
                          std::vector<scenario::Problem>& problems) {
    picture::TickPlan plan{0, framesPerSecond};
    if (!text.empty()) {
        const scenario::Parsed<std::uint32_t> every =
            scenario::ParseTickInterval(text, framesPerSecond);
        if (every.Ok()) {
            plan.every = every.value;
        } else {
            problems.push_back(scenario::Problem{"ticks", "ticks: " + every.problem});
        }
    }
    return plan;
}

char* Answer(const StringSink& svg, const picture::PictureFrame& frame, std::uint32_t objects) {
    web::JsonText json;
    json.BeginObject();
    json.Key("svg").String(svg.Text());
    json.Key("width").Number(static_cast<std::int64_t>(frame.width));
    json.Key("height").Number(static_cast<std::int64_t>(frame.height));
    json.Key("view").BeginObject();
    json.Key("left").Real(frame.left);
    json.Key("top").Real(frame.top);
    json.Key("scale").Real(frame.scale);
    json.Key("drawLeft").Real(frame.drawLeft);
    json.Key("drawTop").Real(frame.drawTop);
    json.EndObject();
    json.Key("colours").BeginArray();
    for (std::uint32_t object = 1; object <= objects; ++object) {
        json.String(picture::ObjectColour(object));
    }
    json.EndArray();
    json.EndObject();
    return json.Release();
}

char* Refused(const std::vector<scenario::Problem>& problems) {
    web::JsonText json;
    json.BeginObject().Key("problems");
    web::WriteProblems(json, problems);
    json.EndObject();
    return json.Release();
}

} // namespace

WEB_EXPORT(PictureText)
char* PictureText(const char* text, std::uint32_t length, const char* ticks,
                  std::uint32_t ticksLength) {
    scenario::ParsedScenario parsed = scenario::ParseQuery(web::TextOf(text, length));
    const scenario::Scenario& scenario = parsed.scenario;
    const scenario::Formation& formation = scenario.formation;
    const std::uint32_t fps = scenario.framesPerSecond;
    std::vector<scenario::Problem>& problems = parsed.problems;
    const picture::TickPlan tickPlan = TicksOf(web::TextOf(ticks, ticksLength), fps, problems);
    orvant::CircularMvt shared;
    if (problems.empty()) {
        web::MakeScenarioDefinition(&shared, scenario, problems);
    }
    if (!problems.empty()) {
        return Refused(problems);
    }

    // The legend's head, as mvxhost words it for the scenario's command line: a definition it
    // cannot say in settings comes from --record-hex.
    picture::FormationLegend words;
    picture::PictureLegend& legend = words.run;
    legend.title = Text(RESOURCE_STRING_MOVEMENT_NAME);
    const scenario::DefinitionValues values = web::ValuesOf(&shared);
    legend.subtitle =
        picture::Subtitle("orvant-circular.mvx", scenario.steps,
                          scenario::NeedsRecord(values) ? ", from the record of --record-hex" : "");
    // The link as the page writes it, for a picture dropped on the page to reopen the scenario.
    legend.link = scenario::FormatQuery(values, scenario.steps, fps, scenario.events, formation);
    ListSettings(&shared, legend.settings);
    legend.neverMoved = scenario::StartsStoppedReason(shared.flags);

    const std::vector<std::unique_ptr<ObjectRun>> runs = ObjectRuns(scenario);
    for (std::uint32_t object = 1; object <= formation.objects; ++object) {
        for (const std::string& warning : DefinitionWarnings(runs[object - 1]->definition, fps)) {
            legend.warnings.push_back(ObjectLabel(formation, object) + warning);
        }
    }
    AddEventWarnings(legend.warnings, scenario.events);

    // As mvxhost does, a single object's path is drawn from its kept steps; a formation's are
    // played again, an object at a time: kept for up to 64 objects, they would take too much.
    bool missing = false;
    for (std::uint32_t object = 1; object <= formation.objects; ++object) {
        GatherRun(*runs[object - 1], scenario.steps, tickPlan, formation.IsSingle(), legend.actions,
                  ObjectLabel(formation, object), missing);
        words.neverMoved.push_back(
            scenario::StartsStoppedReason(runs[object - 1]->definition.flags));
    }
    words.objects = ObjectSettingLines(runs);

    StringSink svg;
    auto replay = [&](std::uint32_t object, picture::RunSink& path) {
        ObjectRun& run = *runs[object - 1];
        if (run.path && run.path->Kept()) {
            run.path->Replay(path);
            return;
        }
        picture::PlayRun([&] { return web::PictureMovement(&run.definition, missing); }, [] {},
                         run.scheduled, scenario.steps, run.onCompletion, path,
                         picture::PathReadbacks(run.onCompletion, run.scheduled));
    };
    std::vector<picture::PictureGatherer*> gathered;
    gathered.reserve(runs.size());
    for (const auto& run : runs) {
        gathered.push_back(run->gathered.get());
    }
    const picture::PictureFrame frame =
        formation.IsSingle()
            ? picture::WriteSvgPicture(svg, gathered[0]->Facts(), gathered[0]->Repeats(), legend,
                                       [&](picture::RunSink& path) { replay(1, path); })
            : picture::WriteFormationPicture(svg, gathered, words, replay);
    if (missing) {
        return Refused({scenario::Problem{"memory", "the picture needs more memory than the "
                                                    "page has"}});
    }
    return Answer(svg, frame, formation.objects);
}

// Object `object`'s colour (from 1) in the pictures, for the page's live canvas to draw it in:
// a static "#rrggbb" text, never released.
WEB_EXPORT(ObjectColour) const char* ObjectColour(std::uint32_t object) {
    return picture::ObjectColour(object);
}
