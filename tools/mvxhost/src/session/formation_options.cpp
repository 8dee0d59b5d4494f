// Reading the formation's options, and each object's definition made and described.
#include "session/formation_options.h"

#include "failure.h"
#include "scenario/setting.h"
#include "session/setting_changes.h"
#include "session/stored_record_file.h"

namespace orvant::mvxhost::session {

bool ReadFormationOption(scenario::Formation& formation, const std::string& option,
                         const std::string& value) {
    if (option == "--set" && !value.empty() && value[0] >= '0' && value[0] <= '9') {
        const scenario::Parsed<scenario::ObjectChange> change = scenario::ParseObjectChange(value);
        if (!change.Ok()) {
            throw Failure("--set: " + change.problem);
        }
        formation.changes.push_back(change.value);
    } else if (option == "--objects") {
        const scenario::Parsed<std::uint32_t> objects = scenario::ParseObjectCount(value);
        if (!objects.Ok()) {
            throw Failure("--objects: " + objects.problem);
        }
        formation.objects = objects.value;
    } else if (option == "--spread" || option == "--spread-radius") {
        const scenario::Parsed<scenario::SpreadRange> range =
            option == "--spread" ? scenario::ParseAngleSpread(value)
                                 : scenario::ParseRadiusSpread(value);
        if (!range.Ok()) {
            throw Failure(option + ": " + range.problem);
        }
        (option == "--spread" ? formation.angles : formation.radii) = range.value;
    } else {
        return false;
    }
    return true;
}

void PrepareObject(const MovementSession& session, const std::vector<std::uint8_t>& shared,
                   const scenario::Formation& formation, std::uint32_t object) {
    LoadRecordBytes(session, shared, "the scenario's record");
    ApplyChanges(session, scenario::ObjectSettings(formation, object));
}

std::vector<std::string> ObjectLines(const MovementSession& session,
                                     const std::vector<std::uint8_t>& shared,
                                     const scenario::Formation& formation) {
    std::vector<std::string> lines;
    std::uint32_t first[scenario::SettingCount] = {};
    for (std::uint32_t object = 1; object <= formation.objects; ++object) {
        PrepareObject(session, shared, formation, object);
        std::string line;
        std::string differences;
        for (std::size_t i = 0; i < scenario::SettingCount; ++i) {
            const scenario::Setting& setting = scenario::Settings[i];
            const auto bits = static_cast<std::uint32_t>(session.Setting(setting.propId));
            const auto said = [&](std::uint32_t value) {
                return scenario::CanSaySetting(setting, value)
                           ? scenario::FormatSettingValue(setting, value)
                           : std::to_string(value);
            };
            if (object == 1) {
                first[i] = bits;
            }
            if (setting.propId == scenario::PropStartAngle) {
                line = std::string(setting.name) + " " + said(bits);
            } else if (bits != first[i]) {
                differences += "; " + std::string(setting.name) + " " + said(bits) +
                               " (object 1: " + said(first[i]) + ")";
            }
        }
        line += differences;
        lines.push_back("object " + std::to_string(object) + ": " + line);
    }
    return lines;
}

} // namespace orvant::mvxhost::session
