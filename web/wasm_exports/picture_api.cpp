// The author's picture of the page's scenario: the same SVG bytes that `mvxhost run --svg` writes
// for the scenario's command line (scenario::FormatCommandLine), drawn by the same C++
// (tools/picture/) over the movement's own definition and runtime sources, with the words the
// real module's host would read from its sheet and string table.
//
//   PictureText(query, length, ticks, ticksLength) -> {svg, width, height,
//       view: {left, top, scale, drawLeft, drawTop}} | {problems: [problem]}
//       query: the page's link query (scenario_api.cpp); ticks: "" for none, or the time between
//       the trail's tick marks in the vocabulary's forms ("1s", or steps). A game point (x, y)
//       is at the picture's pixel (drawLeft + (x - left) * scale, drawTop + (y - top) * scale).
//       A query with problems is refused with them: the picture is of a scenario mvxhost runs.
#include "definition/circular_mvt.h"
#include "definition/property_table.h"
#include "picture/picture_facts.h"
#include "picture/picture_words.h"
#include "picture/played_picture.h"
#include "resources/product.h"
#include "scenario/event_line.h"
#include "scenario/scenario.h"
#include "scenario/scenario_format.h"
#include "scenario/setting_warnings.h"
#include "web/wasm_exports/definition_values.h"
#include "web/wasm_exports/json_text.h"
#include "web/wasm_exports/picture_movement.h"
#include "web/wasm_exports/scenario_definition.h"
#include "web/wasm_exports/scenario_json.h"
#include "web/wasm_exports/string_table.h"
#include "web/wasm_exports/web_export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The picture held whole: the page takes it as one text.
class StringSink : public picture::TextSink {
public:
    void Write(const char* bytes, std::size_t size) override { text.append(bytes, size); }
    using picture::TextSink::Write;
    std::string text;
};

// Each applied event's line, as mvxhost's run report says it.
class EventLines : public picture::RunSink {
public:
    explicit EventLines(std::uint32_t framesPerSecond) : framesPerSecond_(framesPerSecond) {}
    void Event(const scenario::AppliedEvent& applied) override {
        lines.push_back(scenario::EventLine(applied, framesPerSecond_));
    }
    std::vector<std::string> lines;

private:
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
    const std::uint32_t fps = scenario.framesPerSecond;
    std::vector<scenario::Problem>& problems = parsed.problems;
    if (!web::TextOf(ticks, ticksLength).empty()) {
        problems.push_back(scenario::Problem{"ticks", "ticks: the trail's time ticks are not "
                                                      "drawn yet"});
    }
    if (!scenario.formation.IsSingle()) {
        problems.push_back(
            scenario::Problem{"objects", "objects: a picture of several objects is not drawn yet"});
    }
    if (!problems.empty()) {
        return Refused(problems);
    }
    orvant::CircularMvt definition;
    web::MakeScenarioDefinition(&definition, scenario, problems);
    if (!problems.empty()) {
        return Refused(problems);
    }
    const scenario::DefinitionValues values = web::ValuesOf(&definition);

    picture::PictureLegend legend;
    legend.title = Text(RESOURCE_STRING_MOVEMENT_NAME);
    // The command line loads a record it cannot say in settings from --record-hex.
    legend.subtitle =
        picture::Subtitle("orvant-circular.mvx", scenario.steps,
                          scenario::NeedsRecord(values) ? ", from the record of --record-hex" : "");
    std::int32_t onCompletion = 0;
    for (const scenario::Setting& setting : scenario::Settings) {
        const std::int32_t value = SettingBits(&definition, setting);
        if (setting.kind == scenario::SettingKind::Completion) {
            onCompletion = value;
        }
        legend.settings.emplace_back(
            setting.name, picture::SettingValueText(setting, value, [](std::int32_t completion) {
                return Text(orvant::CompletionList[1 + completion]);
            }));
    }
    legend.warnings = scenario::SettingWarnings(
        SheetRows(),
        [&](std::uint32_t propId) {
            const scenario::Setting* setting = scenario::FindSettingByProperty(propId);
            return setting != nullptr ? SettingBits(&definition, *setting)
                                      : web::PropertyNumber(&definition, propId);
        },
        definition.flags, fps);
    for (const scenario::Event& event : scenario.events) {
        const std::string warning = scenario::EventWarning(event);
        if (!warning.empty()) {
            legend.warnings.push_back("--action " + scenario::FormatEvent(event) + ": " + warning);
        }
    }
    legend.neverMoved = scenario::StartsStoppedReason(definition.flags);

    bool missing = false;
    auto makeMovement = [&] { return web::PictureMovement(&definition, missing); };
    auto afterDelete = [] {};
    const std::vector<scenario::Event> scheduled = scenario::Scheduled(scenario.events);
    picture::PictureGatherer gathered(scenario.steps);
    EventLines lines(fps);
    picture::RunSinks sinks;
    sinks.Add(gathered);
    sinks.Add(lines);
    picture::PlayRun(makeMovement, afterDelete, scheduled, scenario.steps, onCompletion, sinks,
                     picture::Readbacks::WhileSpiralRuns);
    legend.actions = lines.lines;
    StringSink svg;
    const picture::PictureFrame frame = picture::WritePlayedPicture(
        svg, makeMovement, afterDelete, scheduled, scenario.steps, onCompletion, gathered, legend);
    if (missing) {
        return Refused({scenario::Problem{"memory", "the picture needs more memory than the "
                                                    "page has"}});
    }

    web::JsonText json;
    json.BeginObject();
    json.Key("svg").String(svg.text);
    json.Key("width").Number(static_cast<std::int64_t>(frame.width));
    json.Key("height").Number(static_cast<std::int64_t>(frame.height));
    json.Key("view").BeginObject();
    json.Key("left").Real(frame.left);
    json.Key("top").Real(frame.top);
    json.Key("scale").Real(frame.scale);
    json.Key("drawLeft").Real(frame.drawLeft);
    json.Key("drawTop").Real(frame.drawTop);
    json.EndObject();
    json.EndObject();
    return json.Release();
}
