#pragma once

// The scenario's values as the page's script reads them, in JSON (see scenario_api.cpp).

#include "scenario/event.h"
#include "scenario/scenario.h"
#include "scenario/setting_text.h"
#include "web/wasm_exports/json_text.h"

#include <string>
#include <vector>

namespace web {

// {"text","name","step","time"|null,"target" (0: every
// object),"type":"action"|"control","code"|null,"control"|null,"getter",
//  "arguments":[...]}
void WriteEvent(JsonText& json, const scenario::Event& event);
void WriteEvents(JsonText& json, const std::vector<scenario::Event>& events);

// [i, ...]: the events' positions in the order they are applied (by step, as given within one).
void WriteApplyOrder(JsonText& json, const std::vector<scenario::Event>& events);

// [{"kind","text"}, ...]
void WriteProblems(JsonText& json, const std::vector<scenario::Problem>& problems);

// {"name","propId","bits","value","text"|null}: the bits as the property carries them, the
// value as the definition holds it (unsigned where it keeps it so), the text as a link writes it.
void WriteSettingValue(JsonText& json, const scenario::Setting& setting, std::uint32_t bits);

// {"record"|null,"settings":[...],"steps","framesPerSecond","events":[...],"applyOrder":[...],
//  "beyond":[...],"formation":{...},"problems":[...]}: beyond, the events read after the last step
void WriteScenario(JsonText& json, const scenario::Scenario& scenario,
                   const std::vector<scenario::Event>& beyond,
                   const std::vector<scenario::Problem>& problems);

// {"objects","spread":"A:B"|null,"spreadRadius":"A:B"|null,"changes":[{"object","setting"}],
//  "angleSpreadText","radiusSpreadText"}: a formation as a link holds it, and its spreads said
void WriteFormation(JsonText& json, const scenario::Formation& formation);

// The text of a buffer the page wrote: `length` bytes, null allowed for none.
std::string TextOf(const char* text, std::uint32_t length);

} // namespace web
