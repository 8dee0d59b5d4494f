// A definition made as a scenario says, and read back as a link says it.
#include "web/wasm_exports/scenario_definition.h"

#include "definition/circular_mvt.h"
#include "scenario/record_text.h"
#include "web/wasm_exports/definition_values.h"

namespace web {

void ApplySetting(orvant::MvtBase* definition, const scenario::SettingChange& change) {
    const auto bits = static_cast<std::int32_t>(change.bits);
    // A switch goes in through the check state and other kinds go in as a property value. The same
    // word of bits serves both, recast as signed without changing a bit.
    if (change.setting->kind == scenario::SettingKind::Switch) {
        definition->SetPropertyCheck(0, change.setting->propId, bits);
    } else {
        SetPropertyBits(definition, change.setting->propId, bits);
    }
}

std::vector<std::uint8_t> SavedRecord(const orvant::MvtBase* definition) {
    std::uint32_t size = 0;
    // With no buffer, this call only fills in the size. The vector has to be made from it before
    // the second call writes the record.
    definition->Save(nullptr, &size, 0);
    std::vector<std::uint8_t> record(size);
    definition->Save(record.data(), &size, 0);
    return record;
}

scenario::DefinitionValues ValuesOf(orvant::MvtBase* definition) {
    scenario::DefinitionValues values;
    for (std::size_t i = 0; i < scenario::SettingCount; ++i) {
        const scenario::Setting& setting = scenario::Settings[i];
        // The cast is unchecked, so the definition must really be a CircularMvt. Entry i of the
        // bits always belongs to entry i of Settings.
        values.bits[i] =
            setting.kind == scenario::SettingKind::Switch
                ? static_cast<const orvant::CircularMvt*>(definition)->flags
                : static_cast<std::uint32_t>(PropertyNumber(definition, setting.propId));
    }
    values.record = SavedRecord(definition);
    return values;
}

void MakeScenarioDefinition(orvant::MvtBase* definition, const scenario::Scenario& scenario,
                            std::vector<scenario::Problem>& problems) {
    // Without a record, Load is not called and the definition stays as it was handed in. Any
    // answer but 1 counts as a refusal, which is noted without returning.
    if (scenario.hasRecord &&
        definition->Load(scenario.record.data(), static_cast<std::uint32_t>(scenario.record.size()),
                         0) != 1) {
        problems.push_back(scenario::Problem{
            "record", "record: Load refused it: " + scenario::RecordRefusal(scenario.record) +
                          "; no record is loaded"});
    }
    // Settings come after the record so that they override what it loaded. If one property is
    // changed twice, the later change is handed over last.
    for (const scenario::SettingChange& change : scenario.changes) {
        ApplySetting(definition, change);
    }
}

} // namespace web
