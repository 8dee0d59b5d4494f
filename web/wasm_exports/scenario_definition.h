#pragma once

// A definition made as a scenario says, and read back as a link says it: one way for the
// scenario's exports and the picture's.

#include "scenario/scenario.h"
#include "scenario/scenario_format.h"
#include "scenario/setting_text.h"

#include <cstdint>
#include <vector>

namespace orvant {
class MvtBase;
}

namespace web {

// Hands one setting to the definition as the sheet does: the switch through its check box.
void ApplySetting(orvant::MvtBase* definition, const scenario::SettingChange& change);

// The definition's stored record.
std::vector<std::uint8_t> SavedRecord(const orvant::MvtBase* definition);

// The definition's settings as a link says them; the switch as the whole flags word, which the
// check box shows only in part.
scenario::DefinitionValues ValuesOf(orvant::MvtBase* definition);

// Loads the scenario's record, if it has one, then applies its settings in order; a record the
// definition refuses is a "record" problem, and the settings are applied to what it kept.
void MakeScenarioDefinition(orvant::MvtBase* definition, const scenario::Scenario& scenario,
                            std::vector<scenario::Problem>& problems);

} // namespace web
