// The scenario's events, problems and setting values written as JSON for the page's script.
#include "web/wasm_exports/scenario_json.h"

#include "scenario/record_text.h"

#include <utility>

namespace web {

void WriteEvent(JsonText& json, const scenario::Event& event) {
    const bool control = event.type == scenario::EventType::Control;
    // Find can give null for an action code it does not know. Such an event still gets its number
    // under "code", with "getter" false.
    const scenario::action::Code* code = control ? nullptr : scenario::action::Find(event.code);
    json.BeginObject();
    json.Key("text").String(scenario::FormatEvent(event));
    json.Key("name").String(scenario::EventName(event));
    json.Key("step").Number(event.step);
    json.Key("time");
    // An event without a time gets null rather than losing the key, so each event object has the
    // same keys.
    if (event.timed) {
        json.String(scenario::FormatTime(event.time));
    } else {
        json.Null();
    }
    json.Key("target").Number(event.target);
    json.Key("type").String(control ? "control" : "action");
    json.Key("code");
    if (control) {
        json.Null();
    } else {
        json.Number(event.code);
    }
    json.Key("control");
    if (control) {
        json.String(scenario::WordOf(event.control).name);
    } else {
        json.Null();
    }
    json.Key("getter").Bool(control ? event.control == scenario::Control::GetSpeed
                                    : code != nullptr && code->getter);
    // A control's count comes from its word's entry, whatever was written. An action has one
    // argument or none: a written parameter of 0 gives [0], an unwritten one gives [].
    const std::uint32_t count = control ? scenario::WordOf(event.control).argumentCount
                                        : (event.parameterWritten ? 1U : 0U);
    json.Key("arguments").BeginArray();
    for (std::uint32_t i = 0; i < count; ++i) {
        json.Number(event.arguments[i]);
    }
    json.EndArray();
    json.EndObject();
}

void WriteEvents(JsonText& json, const std::vector<scenario::Event>& events) {
    json.BeginArray();
    for (const scenario::Event& event : events) {
        WriteEvent(json, event);
    }
    json.EndArray();
}

void WriteApplyOrder(JsonText& json, const std::vector<scenario::Event>& events) {
    json.BeginArray();
    // The numbers are positions in the list passed in, so they fit only an array written from that
    // same list. Events at steps 5, 2 and 5 give [1,0,2].
    for (const std::size_t index : scenario::ScheduledOrder(events)) {
        json.Number(static_cast<std::int64_t>(index));
    }
    json.EndArray();
}

void WriteProblems(JsonText& json, const std::vector<scenario::Problem>& problems) {
    json.BeginArray();
    for (const scenario::Problem& problem : problems) {
        json.BeginObject();
        json.Key("kind").String(problem.kind);
        json.Key("text").String(problem.text);
        json.EndObject();
    }
    json.EndArray();
}

void WriteSettingValue(JsonText& json, const scenario::Setting& setting, std::uint32_t bits) {
    json.BeginObject();
    json.Key("name").String(setting.name);
    json.Key("propId").Number(setting.propId);
    json.Key("bits").Number(bits);
    // The same bits can read differently here than under "bits": all 32 bits set is 4294967295
    // there, but -1 here for a signed setting.
    json.Key("value").Number(scenario::SettingNumber(setting, bits));
    json.Key("text");
    // Some bits have no written form, so this is asked before formatting. The page then gets null,
    // with the number still under "value".
    if (scenario::CanSaySetting(setting, bits)) {
        json.String(scenario::FormatSettingValue(setting, bits));
    } else {
        json.Null();
    }
    json.EndObject();
}

void WriteScenario(JsonText& json, const scenario::Scenario& scenario,
                   const std::vector<scenario::Event>& beyond,
                   const std::vector<scenario::Problem>& problems) {
    json.BeginObject();
    json.Key("record");
    // The flag decides, not the length, so a record that is present but empty is written as a
    // string and not as null.
    if (scenario.hasRecord) {
        json.String(scenario::FormatRecordHex(scenario.record));
    } else {
        json.Null();
    }
    json.Key("settings").BeginArray();
    for (const scenario::SettingChange& change : scenario.changes) {
        WriteSettingValue(json, *change.setting, change.bits);
    }
    json.EndArray();
    json.Key("steps").Number(scenario.steps);
    json.Key("framesPerSecond").Number(scenario.framesPerSecond);
    json.Key("events");
    WriteEvents(json, scenario.events);
    json.Key("applyOrder");
    // The order covers the scenario's own events only. Those under "beyond" have no position in
    // it.
    WriteApplyOrder(json, scenario.events);
    json.Key("beyond");
    WriteEvents(json, beyond);
    json.Key("formation");
    WriteFormation(json, scenario.formation);
    json.Key("problems");
    WriteProblems(json, problems);
    json.EndObject();
}

void WriteFormation(JsonText& json, const scenario::Formation& formation) {
    json.BeginObject();
    json.Key("objects").Number(formation.objects);
    // Both ranges must have the same type for this braced list to compile. The pairs hold pointers
    // into the formation, so neither range is copied.
    for (const auto& [key, range] :
         {std::pair{"spread", &formation.angles}, std::pair{"spreadRadius", &formation.radii}}) {
        json.Key(key);
        if (range->given) {
            json.String(scenario::FormatSpread(*range));
        } else {
            json.Null();
        }
    }
    json.Key("changes").BeginArray();
    for (const scenario::ObjectChange& change : formation.changes) {
        // The chain ends on an open key, and WriteSettingValue must follow at once to supply its
        // value, giving {"object":3,"setting":{...}} for object 3.
        json.BeginObject().Key("object").Number(change.object).Key("setting");
        WriteSettingValue(json, *change.change.setting, change.change.bits);
        json.EndObject();
    }
    json.EndArray();
    // Unlike the two spreads above, these texts are written whether or not a spread was given.
    json.Key("angleSpreadText").String(scenario::AngleSpreadText(formation));
    json.Key("radiusSpreadText").String(scenario::RadiusSpreadText(formation));
    json.EndObject();
}

std::string TextOf(const char* text, std::uint32_t length) {
    // Null is caught first because a string cannot be built from a null pointer with a length
    // above 0. Otherwise exactly that many bytes are copied and no closing zero is needed: "12.5"
    // with length 3 gives "12.".
    return text == nullptr ? std::string() : std::string(text, length);
}

} // namespace web
