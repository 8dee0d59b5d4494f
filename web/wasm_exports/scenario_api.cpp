// The scenario for the page: its words, its parsing with the words of each refusal, its
// formatting, the one way an event is done to a running movement, and the rule that tells a
// step's event, all from tools/scenario, the C++ that mvxhost compiles too.
//
// The bridge. Text goes in as UTF-8 bytes the page writes into a buffer from
// AllocateBuffer(size), passed as (address, length). Every export answering with text returns a
// malloc'ed, zero-terminated JSON text, ASCII only (all else as \u escapes), which the page reads,
// JSON.parse-s and hands back to ReleaseBuffer(address). Problems carry what was typed as plain
// text: show it with textContent, never as markup.
//
//   ScenarioVocabulary() -> {
//     settings: [{name, propId, unsigned, default, kind: "number"|"completion"|"switch"}] (10),
//     completions: [{value, word}], switchWords: [{word, value}],
//     actions: [{code, name, getter, unit, readBack, form}] (17, 2345 to 2361),
//     controls: [{name, arguments: ["X", "Y"], getter, readBack: name|null,
//                 places: ""|"x"|"y"|"xy", form, meaning}] (9),
//     stepEvents: ["", "stopped", "reset", "spiral reversed", "movement reversed"] (by kind),
//     limits: {maxSteps, defaultSteps, recordSize, velocityScale, firstCode, lastCode,
//              minArgument, maxArgument},
//     csvHeader: "step,x,y,moving"                    (the run's CSV, as mvxhost run --csv)
//     frames: {sentence, defaultPerSecond, maxPerSecond}  (the game's frame rate: 1 to the
//              most, whole; the sentence says that a step is a frame)
//     rowTypes: {text, list, checkBox, number, folder},
//     rowFields: {propId, nameId, infoId, type}}           (PropertyRowField's field numbers)
//
//   An event:   {text, name, step, time: "2.5s"|null, type: "action"|"control", code|null,
//                control|null, getter, arguments: [written arguments]}  (text: as a link writes
//                it; time: as written, when the event was placed by a time, which names `step`
//                at the frame rate it was read at)
//   A setting:  {name, propId, bits, value, text|null}      (text null: not sayable, see record)
//   A problem:  {kind, text}; one per kind: "radius", "steps", "actions", "record", "keys", ...
//
//   ParseQueryText(text, length) -> {record: hex|null, settings: [setting], steps,
//       framesPerSecond, events: [event], applyOrder: [index], beyond: [event] (read, but after
//       the last step), problems: [problem]}
//       a query (with or without "?") or a whole address; applyOrder lists the events' indices
//       in the order they are applied: by step, in the order given within a step; steps= and the
//       events' times are read at the link's fps=
//   ApplyQueryText(definition, text, length) -> the same; also loads the record into the
//       definition (a refusal is a "record" problem) and then applies the settings in order
//   ParseEventListText(text, length, steps, whole, fps) -> {events: [event], applyOrder: [index],
//       beyond: [event], problems: [problem]}
//       comma-separated, as the "actions" key and the page's field hold them, times at fps; whole
//       1: the text is taken whole or not at all, and the problems say that the refused are
//       refused
//   ParseEventText(text, length, fps) -> {event} | {problem}
//   ParseStepsText(text, length, fps) -> {value} | {problem}   a run's length: steps, or a
//       time ("8s")
//   ParseNumberText(text, length, minimum, maximum) -> {value} | {problem}   (doubles: any
//       whole range within 64 bits)
//   ParseSettingText(text, length) -> {setting} | {problem}                 NAME=VALUE
//   FormatScenarioText(definition, steps, fps, text, length) -> {query, events, commandLine,
//       commandLineWine, needsRecord, problems}   the definition as it stands, the event list
//       given as text; the command as typed at a Windows prompt, and on Linux through Wine
//   FormatScenarioFileText(definition, steps, fps, text, length, name, nameLength) -> {file,
//       problems}   the scenario as the file mvxhost run --scenario reads, named `name` in the
//       command it holds
//   ReadScenarioFileText(text, length, base, baseLength) -> {query, linked, problems}   the
//       link that opens a scenario file: its own link line's, else the base query's settings,
//       with the file's events
//   ApplyEventText(object, text, length, fps) -> {event, result, readBack, line, warning} |
//       {problem}   the event done to the runtime movement now, as before its step's Move; the
//       line says the step and its time at fps
//   ApplyEventAt(object, name, length, step, count, first, second, fps, target) -> the same,
//       for the event of that name (an action's or a control's, or a code number) with its first
//       `count` arguments at that step, for object `target` (0: every object, written without
//       one): what the page does live, written in the event's own form
//   A formation: {objects, spread: "A:B"|null, spreadRadius: "A:B"|null,
//       changes: [{object, setting}], angleSpreadText, radiusSpreadText}, in every scenario
//       ParseQueryText and ApplyQueryText give; an event's target is its object from 1, or 0 for
//       every object. Each object is its own definition and runtime movement: ApplyQueryText
//       makes a definition the scenario's, then ApplyObjectSettings(definition, text, length,
//       object) makes it that object's, and the host steps every object once per step in object
//       order, each with the events for it (target 0 or its number)
//   ApplyObjectSettings(definition, text, length, object) -> {settings: [setting], problems}
//       object's own settings (from 1) from a query: the spreads' values, then its N.NAME keys
//   SpreadText(count, from, to, radii) -> {values, gaps, text} | {problem}   count objects'
//       whole Starting Angles from `from` towards `to` (radii 0), or radii from `from` to `to`
//       (radii 1), with the gaps between neighbours and the words info prints
//   FormatFormationText(definition, steps, fps, text, length, formation, formationLength) ->
//       the same as FormatScenarioText, with the formation of a query's objects=, spread=,
//       spreadRadius= and N.NAME= keys (formation); an event for an object it does not have is
//       a problem and left out
//   StepRuntime(object) -> Move's result in bit 0, the step's event in the bits above it
//       (result >> 1 indexes stepEvents); the event is told from the record before and after
//       the Move and the record InitializeRuntime left, which a CloneRuntime copy carries too
#include "definition/circular_mvt.h"
#include "runtime/circular_run_mvt.h"
#include "scenario/apply.h"
#include "scenario/formation.h"
#include "scenario/number_text.h"
#include "scenario/scenario.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"
#include "scenario/step_event.h"
#include "web/wasm_exports/json_text.h"
#include "web/wasm_exports/preview_object.h"
#include "web/wasm_exports/runtime_state.h"
#include "web/wasm_exports/scenario_definition.h"
#include "web/wasm_exports/scenario_json.h"
#include "web/wasm_exports/web_export.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using orvant::MvtBase;
using web::JsonText;
using web::PreviewObject;

namespace {

// The scenario's movement: the runtime movement and the host's record of its object.
class PreviewMovement {
public:
    explicit PreviewMovement(PreviewObject& preview) : preview_(preview) {}

    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        return preview_.movement->Action(&preview_.object, code, parameter);
    }
    void Stop() { preview_.movement->Stop(&preview_.object, 0); }
    void Start() { preview_.movement->Start(&preview_.object); }
    void Reverse() { preview_.movement->Reverse(&preview_.object); }
    // Every runtime movement the page holds was made by a CircularMvt.
    void Reset() {
        static_cast<orvant::CircularRunMvt*>(preview_.movement)->Reset(&preview_.object);
    }
    void SetSpeed(std::int32_t speed) { preview_.movement->SetSpeed(&preview_.object, speed); }
    std::int32_t GetSpeed() { return preview_.movement->GetSpeed(&preview_.object); }
    void SetPosition(std::int32_t x, std::int32_t y) {
        preview_.movement->SetPosition(&preview_.object, x, y);
    }
    void SetXPosition(std::int32_t x) { preview_.movement->SetXPosition(&preview_.object, x); }
    void SetYPosition(std::int32_t y) { preview_.movement->SetYPosition(&preview_.object, y); }

private:
    PreviewObject& preview_;
};

std::int64_t Whole(double value) {
    if (!(value >= -9.2e18)) {
        return INT64_MIN;
    }
    if (!(value <= 9.2e18)) {
        return INT64_MAX;
    }
    return static_cast<std::int64_t>(std::trunc(value));
}

char* ProblemOnly(const std::string& problem) {
    JsonText json;
    json.BeginObject().Key("problem").String(problem).EndObject();
    return json.Release();
}

} // namespace

WEB_EXPORT(ParseQueryText) char* ParseQueryText(const char* text, std::uint32_t length) {
    const scenario::ParsedScenario parsed = scenario::ParseQuery(web::TextOf(text, length));
    JsonText json;
    web::WriteScenario(json, parsed.scenario, parsed.beyond, parsed.problems);
    return json.Release();
}

WEB_EXPORT(ApplyQueryText)
char* ApplyQueryText(MvtBase* definition, const char* text, std::uint32_t length) {
    scenario::ParsedScenario parsed = scenario::ParseQuery(web::TextOf(text, length));
    web::MakeScenarioDefinition(definition, parsed.scenario, parsed.problems);
    JsonText json;
    web::WriteScenario(json, parsed.scenario, parsed.beyond, parsed.problems);
    return json.Release();
}

WEB_EXPORT(ParseEventListText)
char* ParseEventListText(const char* text, std::uint32_t length, std::uint32_t steps,
                         std::uint32_t whole, std::uint32_t framesPerSecond) {
    const scenario::ParsedEvents parsed =
        scenario::ParseEventList(web::TextOf(text, length), steps, framesPerSecond, "actions",
                                 whole != 0 ? "refused" : "left out");
    JsonText json;
    json.BeginObject();
    json.Key("events");
    web::WriteEvents(json, parsed.events);
    json.Key("applyOrder");
    web::WriteApplyOrder(json, parsed.events);
    json.Key("beyond");
    web::WriteEvents(json, parsed.beyond);
    json.Key("problems");
    web::WriteProblems(json, parsed.problems);
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(ParseEventText)
char* ParseEventText(const char* text, std::uint32_t length, std::uint32_t framesPerSecond) {
    const scenario::Parsed<scenario::Event> event =
        scenario::ParseEvent(web::TextOf(text, length), framesPerSecond);
    if (!event.Ok()) {
        return ProblemOnly(event.problem);
    }
    JsonText json;
    json.BeginObject().Key("event");
    web::WriteEvent(json, event.value);
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(ParseNumberText)
char* ParseNumberText(const char* text, std::uint32_t length, double minimum, double maximum) {
    const scenario::Parsed<std::int64_t> number =
        scenario::ParseWhole(web::TextOf(text, length), Whole(minimum), Whole(maximum));
    if (!number.Ok()) {
        return ProblemOnly(number.problem);
    }
    JsonText json;
    json.BeginObject().Key("value").Number(number.value).EndObject();
    return json.Release();
}

WEB_EXPORT(ParseStepsText)
char* ParseStepsText(const char* text, std::uint32_t length, std::uint32_t framesPerSecond) {
    const scenario::Parsed<std::uint32_t> steps =
        scenario::ParseSteps(web::TextOf(text, length), framesPerSecond);
    if (!steps.Ok()) {
        return ProblemOnly(steps.problem);
    }
    JsonText json;
    json.BeginObject().Key("value").Number(steps.value).EndObject();
    return json.Release();
}

WEB_EXPORT(ParseSettingText) char* ParseSettingText(const char* text, std::uint32_t length) {
    const scenario::Parsed<scenario::SettingChange> change =
        scenario::ParseSettingChange(web::TextOf(text, length));
    if (!change.Ok()) {
        return ProblemOnly(change.problem);
    }
    JsonText json;
    json.BeginObject().Key("setting");
    web::WriteSettingValue(json, *change.value.setting, change.value.bits);
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(FormatScenarioText)
char* FormatScenarioText(MvtBase* definition, std::uint32_t steps, std::uint32_t framesPerSecond,
                         const char* text, std::uint32_t length) {
    const scenario::ParsedEvents parsed =
        scenario::ParseEventList(web::TextOf(text, length), steps, framesPerSecond);
    const scenario::DefinitionValues values = web::ValuesOf(definition);
    JsonText json;
    json.BeginObject();
    json.Key("query").String(scenario::FormatQuery(values, steps, framesPerSecond, parsed.events));
    json.Key("events").String(scenario::FormatEventList(parsed.events));
    json.Key("commandLine")
        .String(scenario::FormatCommandLine(values, steps, framesPerSecond, parsed.events));
    json.Key("commandLineWine")
        .String(scenario::FormatCommandLine(values, steps, framesPerSecond, parsed.events,
                                            scenario::CommandPrompt::Wine));
    json.Key("needsRecord").Bool(scenario::NeedsRecord(values));
    json.Key("problems");
    web::WriteProblems(json, parsed.problems);
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(FormatScenarioFileText)
char* FormatScenarioFileText(MvtBase* definition, std::uint32_t steps,
                             std::uint32_t framesPerSecond, const char* text, std::uint32_t length,
                             const char* name, std::uint32_t nameLength) {
    const scenario::ParsedEvents parsed =
        scenario::ParseEventList(web::TextOf(text, length), steps, framesPerSecond);
    JsonText json;
    json.BeginObject();
    json.Key("file").String(scenario::FormatScenarioFile(web::ValuesOf(definition), steps,
                                                         framesPerSecond, parsed.events,
                                                         web::TextOf(name, nameLength)));
    json.Key("problems");
    web::WriteProblems(json, parsed.problems);
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(ReadScenarioFileText)
char* ReadScenarioFileText(const char* text, std::uint32_t length, const char* base,
                           std::uint32_t baseLength) {
    const scenario::OpenedScenarioFile opened =
        scenario::ReadScenarioFileQuery(web::TextOf(text, length), web::TextOf(base, baseLength));
    JsonText json;
    json.BeginObject();
    json.Key("query").String(opened.query);
    json.Key("linked").Bool(opened.linked);
    json.Key("problems");
    web::WriteProblems(json, opened.problems);
    json.EndObject();
    return json.Release();
}

namespace {

char* Applied(PreviewObject* preview, const std::string& text, std::uint32_t framesPerSecond) {
    const scenario::Parsed<scenario::Event> event = scenario::ParseEvent(text, framesPerSecond);
    if (!event.Ok()) {
        return ProblemOnly(event.problem);
    }
    PreviewMovement movement(*preview);
    const scenario::AppliedEvent applied = scenario::ApplyEvent(movement, event.value);
    JsonText json;
    json.BeginObject();
    json.Key("event");
    web::WriteEvent(json, event.value);
    json.Key("result").Number(applied.result);
    json.Key("readBack").Number(applied.readBack);
    json.Key("line").String(scenario::EventLine(applied, framesPerSecond));
    json.Key("warning").String(scenario::EventWarning(event.value));
    json.EndObject();
    return json.Release();
}

} // namespace

WEB_EXPORT(ApplyEventText)
char* ApplyEventText(PreviewObject* preview, const char* text, std::uint32_t length,
                     std::uint32_t framesPerSecond) {
    return Applied(preview, web::TextOf(text, length), framesPerSecond);
}

WEB_EXPORT(ApplyEventAt)
char* ApplyEventAt(PreviewObject* preview, const char* name, std::uint32_t length,
                   std::uint32_t step, std::uint32_t count, std::int32_t first, std::int32_t second,
                   std::uint32_t framesPerSecond, std::uint32_t target) {
    // Written as an author writes it, then read as every event is: one form, one parser.
    std::string text = web::TextOf(name, length);
    const std::int32_t arguments[] = {first, second};
    for (std::uint32_t i = 0; i < count && i < 2; ++i) {
        text += ":" + std::to_string(arguments[i]);
    }
    text += "@" + std::to_string(step);
    if (target != 0) {
        text += "#" + std::to_string(target);
    }
    return Applied(preview, text, framesPerSecond);
}

WEB_EXPORT(StepRuntime) std::int32_t StepRuntime(PreviewObject* preview) {
    const auto& movement = *static_cast<const orvant::CircularRunMvt*>(preview->movement);
    const web::RuntimeState before = web::StateOf(movement);
    const std::int32_t moved = preview->movement->Move(&preview->object);
    const web::RuntimeState after = web::StateOf(movement);
    if (moved != 0) {
        // Move places the object at the angle the step before left, then turns it on.
        preview->placed = true;
        preview->placedAngle = before.angle;
    }
    const scenario::StepEvent event =
        scenario::TellStep(web::Observe(before, after, moved != 0, preview->initial));
    return (moved != 0 ? 1 : 0) | (static_cast<std::int32_t>(event) << 1);
}

WEB_EXPORT(ApplyObjectSettings)
char* ApplyObjectSettings(MvtBase* definition, const char* text, std::uint32_t length,
                          std::uint32_t object) {
    const scenario::ParsedScenario parsed = scenario::ParseQuery(web::TextOf(text, length));
    const scenario::Formation& formation = parsed.scenario.formation;
    std::vector<scenario::Problem> problems;
    std::vector<scenario::SettingChange> settings;
    if (object < 1 || object > formation.objects) {
        problems.push_back(scenario::Problem{"objects", "object " + std::to_string(object) +
                                                            " is not one of the formation's " +
                                                            std::to_string(formation.objects)});
    } else {
        settings = scenario::ObjectSettings(formation, object);
    }
    for (const scenario::SettingChange& change : settings) {
        web::ApplySetting(definition, change);
    }
    JsonText json;
    json.BeginObject().Key("settings").BeginArray();
    for (const scenario::SettingChange& change : settings) {
        web::WriteSettingValue(json, *change.setting, change.bits);
    }
    json.EndArray().Key("problems");
    web::WriteProblems(json, problems);
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(SpreadText)
char* SpreadText(std::uint32_t count, std::int32_t from, std::int32_t to, std::uint32_t radii) {
    // Read as a link's text is, so that the refusals are the link's and the command line's.
    const scenario::Parsed<std::uint32_t> objects =
        scenario::ParseObjectCount(std::to_string(count));
    if (!objects.Ok()) {
        return ProblemOnly(objects.problem);
    }
    const std::string range = std::to_string(from) + ":" + std::to_string(to);
    const scenario::Parsed<scenario::SpreadRange> spread =
        radii != 0 ? scenario::ParseRadiusSpread(range) : scenario::ParseAngleSpread(range);
    if (!spread.Ok()) {
        return ProblemOnly(spread.problem);
    }
    scenario::Formation formation;
    formation.objects = objects.value;
    (radii != 0 ? formation.radii : formation.angles) = spread.value;
    const units::Spread values =
        radii != 0 ? scenario::RadiusSpreadOf(formation) : scenario::AngleSpreadOf(formation);
    JsonText json;
    json.BeginObject().Key("values").BeginArray();
    for (const std::int32_t value : values.values) {
        json.Number(value);
    }
    json.EndArray().Key("gaps").BeginArray();
    for (const std::int32_t gap : values.gaps) {
        json.Number(gap);
    }
    json.EndArray();
    json.Key("text").String(radii != 0 ? scenario::RadiusSpreadText(formation)
                                       : scenario::AngleSpreadText(formation));
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(FormatFormationText)
char* FormatFormationText(MvtBase* definition, std::uint32_t steps, std::uint32_t framesPerSecond,
                          const char* text, std::uint32_t length, const char* formationText,
                          std::uint32_t formationLength) {
    scenario::ParsedEvents parsed =
        scenario::ParseEventList(web::TextOf(text, length), steps, framesPerSecond);
    const scenario::ParsedScenario formationQuery =
        scenario::ParseQuery(web::TextOf(formationText, formationLength));
    const scenario::Formation& formation = formationQuery.scenario.formation;
    std::vector<scenario::Event> events;
    for (const scenario::Event& event : parsed.events) {
        const std::string problem = scenario::CheckFormation(formation, {event});
        if (problem.empty()) {
            events.push_back(event);
        } else {
            parsed.problems.push_back(scenario::Problem{"actions", problem + "; it is left out"});
        }
    }
    for (const scenario::Problem& problem : formationQuery.problems) {
        parsed.problems.push_back(problem);
    }
    const scenario::DefinitionValues values = web::ValuesOf(definition);
    JsonText json;
    json.BeginObject();
    json.Key("query").String(
        scenario::FormatQuery(values, steps, framesPerSecond, events, formation));
    json.Key("events").String(scenario::FormatEventList(events));
    json.Key("commandLine")
        .String(scenario::FormatCommandLine(values, steps, framesPerSecond, events,
                                            scenario::CommandPrompt::Windows, formation));
    json.Key("commandLineWine")
        .String(scenario::FormatCommandLine(values, steps, framesPerSecond, events,
                                            scenario::CommandPrompt::Wine, formation));
    json.Key("needsRecord").Bool(scenario::NeedsRecord(values));
    json.Key("problems");
    web::WriteProblems(json, parsed.problems);
    json.EndObject();
    return json.Release();
}
