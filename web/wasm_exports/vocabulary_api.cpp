// The scenario's vocabulary for the page, from the one C++ source that mvxhost compiles too: the
// page's script keeps no table of setting, action, control or completion names, no limit and no
// row type of its own. The JSON's shape is written down in scenario_api.cpp.
#include "definition/property_table.h"
#include "scenario/action_code.h"
#include "scenario/completion.h"
#include "scenario/control.h"
#include "scenario/event.h"
#include "scenario/frame_rate.h"
#include "scenario/limits.h"
#include "scenario/setting.h"
#include "scenario/step_event.h"
#include "scenario/unit_text.h"
#include "units/frames.h"
#include "units/velocity_scale.h"
#include "web/wasm_exports/json_text.h"
#include "web/wasm_exports/row_fields.h"
#include "web/wasm_exports/web_export.h"

#include <cstdint>
#include <limits>

namespace {

// What a control does to where the next step places the object: along x, y, or both; "" for a
// control that places it nowhere. The page's drag and arrow keys use the controls that place it.
const char* PlacesAlong(scenario::Control control) {
    switch (control) {
    case scenario::Control::SetPosition:
        return "xy";
    case scenario::Control::SetXPosition:
        return "x";
    case scenario::Control::SetYPosition:
        return "y";
    case scenario::Control::Stop:
    case scenario::Control::Start:
    case scenario::Control::Reverse:
    case scenario::Control::Reset:
    case scenario::Control::SetSpeed:
    case scenario::Control::GetSpeed:
        break;
    }
    return "";
}

// The control that reads back what this one set, as ApplyEvent reads it, or null.
const char* ReadBackOf(scenario::Control control) {
    return control == scenario::Control::SetSpeed
               ? scenario::WordOf(scenario::Control::GetSpeed).name
               : nullptr;
}

const char* KindWord(scenario::SettingKind kind) {
    switch (kind) {
    case scenario::SettingKind::Completion:
        return "completion";
    case scenario::SettingKind::Switch:
        return "switch";
    case scenario::SettingKind::Number:
        break;
    }
    return "number";
}

void WriteSettings(web::JsonText& json) {
    json.Key("settings").BeginArray();
    for (const scenario::Setting& setting : scenario::Settings) {
        json.BeginObject();
        json.Key("name").String(setting.name);
        json.Key("propId").Number(setting.propId);
        json.Key("unsigned").Bool(setting.isUnsigned);
        json.Key("default").Number(setting.defaultValue);
        json.Key("kind").String(KindWord(setting.kind));
        json.EndObject();
    }
    json.EndArray();
    json.Key("completions").BeginArray();
    for (std::int32_t value = 0; value < scenario::CompletionCount; ++value) {
        json.BeginObject();
        json.Key("value").Number(value);
        json.Key("word").String(scenario::CompletionWords[value]);
        json.EndObject();
    }
    json.EndArray();
    json.Key("switchWords").BeginArray();
    for (const scenario::SwitchWord& word : scenario::SwitchWords) {
        json.BeginObject();
        json.Key("word").String(word.word);
        json.Key("value").Number(word.value);
        json.EndObject();
    }
    json.EndArray();
}

void WriteEventWords(web::JsonText& json) {
    json.Key("actions").BeginArray();
    for (const scenario::action::Code& code : scenario::action::Codes) {
        json.BeginObject();
        json.Key("code").Number(code.code);
        json.Key("name").String(code.name);
        json.Key("getter").Bool(code.getter);
        json.Key("unit").String(scenario::UnitName(code.unit));
        json.Key("readBack").Number(code.readBack);
        json.Key("form").String(scenario::CodeForm(code));
        json.EndObject();
    }
    json.EndArray();
    json.Key("controls").BeginArray();
    for (const scenario::ControlWord& control : scenario::Controls) {
        json.BeginObject();
        json.Key("name").String(control.name);
        json.Key("arguments").BeginArray();
        for (std::uint32_t i = 0; i < control.argumentCount; ++i) {
            json.String(control.argumentNames[i]);
        }
        json.EndArray();
        json.Key("getter").Bool(control.control == scenario::Control::GetSpeed);
        json.Key("readBack");
        if (const char* readBack = ReadBackOf(control.control)) {
            json.String(readBack);
        } else {
            json.Null();
        }
        json.Key("places").String(PlacesAlong(control.control));
        json.Key("form").String(scenario::ControlForm(control));
        json.Key("meaning").String(control.meaning);
        json.EndObject();
    }
    json.EndArray();
    json.Key("stepEvents").BeginArray();
    for (std::uint32_t kind = 0; kind < scenario::StepEventCount; ++kind) {
        json.String(scenario::Describe(static_cast<scenario::StepEvent>(kind)));
    }
    json.EndArray();
}

void WriteLimitsAndRows(web::JsonText& json) {
    json.Key("limits").BeginObject();
    json.Key("maxSteps").Number(scenario::MaxSteps);
    json.Key("defaultSteps").Number(scenario::DefaultSteps);
    json.Key("recordSize").Number(scenario::RecordSize);
    json.Key("velocityScale").Number(units::VelocityScale);
    json.Key("firstCode").Number(scenario::action::First);
    json.Key("lastCode").Number(scenario::action::Last);
    // An event's arguments, typed numbers on the page alike: whole 32-bit numbers.
    json.Key("minArgument").Number(std::numeric_limits<std::int32_t>::min());
    json.Key("maxArgument").Number(std::numeric_limits<std::int32_t>::max());
    json.EndObject();
    // The header of the run's CSV, as mvxhost run --csv writes it.
    json.Key("csvHeader").String(scenario::CsvHeader);
    json.Key("frames").BeginObject();
    json.Key("sentence").String(units::StepsAreFrames());
    json.Key("defaultPerSecond").Number(scenario::DefaultFramesPerSecond);
    json.Key("maxPerSecond").Number(units::MaxFramesPerSecond);
    json.EndObject();
    json.Key("rowTypes").BeginObject();
    json.Key("text").Number(orvant::TypeText);
    json.Key("list").Number(orvant::TypeList);
    json.Key("checkBox").Number(orvant::TypeCheckBox);
    json.Key("number").Number(orvant::TypeNumber);
    json.Key("folder").Number(orvant::TypeFolder);
    json.EndObject();
    json.Key("rowFields").BeginObject();
    json.Key("propId").Number(web::RowPropId);
    json.Key("nameId").Number(web::RowNameId);
    json.Key("infoId").Number(web::RowInfoId);
    json.Key("type").Number(web::RowType);
    json.EndObject();
}

} // namespace

WEB_EXPORT(ScenarioVocabulary) char* ScenarioVocabulary() {
    web::JsonText json;
    json.BeginObject();
    WriteSettings(json);
    WriteEventWords(json);
    WriteLimitsAndRows(json);
    json.EndObject();
    return json.Release();
}
