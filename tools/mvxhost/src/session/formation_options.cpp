// Reading the formation's options, and each object's definition made and described.
#include "session/formation_options.h"

#include "scenario/setting.h"
#include "session/setting_changes.h"
#include "session/stored_record_file.h"
#include "usage_error.h"

namespace orvant::mvxhost::session {

// False means the option is not one of the formation's and the formation is untouched, so the
// caller can try it elsewhere. Each value is parsed and checked before it is stored, so a bad one
// changes nothing either.
bool ReadFormationOption(scenario::Formation& formation, const std::string& option,
                         const std::string& value) {
    // The first character alone decides: a value starting with a digit is then held to the object
    // form and is an error if it does not parse, while "radius=60" falls through to the false at
    // the end.
    if (option == "--set" && !value.empty() && value[0] >= '0' && value[0] <= '9') {
        const scenario::Parsed<scenario::ObjectChange> change = scenario::ParseObjectChange(value);
        if (!change.Ok()) {
            throw UsageError("--set: " + change.problem);
        }
        // Changes pile up in the order given, whereas a repeated --objects or spread replaces the
        // earlier one.
        formation.changes.push_back(change.value);
    } else if (option == "--objects") {
        const scenario::Parsed<std::uint32_t> objects = scenario::ParseObjectCount(value);
        if (!objects.Ok()) {
            throw UsageError("--objects: " + objects.problem);
        }
        formation.objects = objects.value;
    } else if (option == "--spread" || option == "--spread-radius") {
        const scenario::Parsed<scenario::SpreadRange> range =
            option == "--spread" ? scenario::ParseAngleSpread(value)
                                 : scenario::ParseRadiusSpread(value);
        if (!range.Ok()) {
            throw UsageError(option + ": " + range.problem);
        }
        (option == "--spread" ? formation.angles : formation.radii) = range.value;
    } else {
        return false;
    }
    return true;
}

void PrepareObject(const MovementSession& session, const std::vector<std::uint8_t>& shared,
                   const scenario::Formation& formation, std::uint32_t object) {
    // The session has one definition for all objects, so the shared record must go in first.
    // Without it, a radius set for object 1 would still be there for object 2.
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
        std::uint32_t own[scenario::SettingCount] = {};
        for (std::size_t i = 0; i < scenario::SettingCount; ++i) {
            // Read back from the definition rather than worked out from the formation, so the line
            // shows what the definition really holds.
            own[i] = static_cast<std::uint32_t>(session.Setting(scenario::Settings[i].propId));
            if (object == 1) {
                // Filled on the first pass and kept for the later ones; object 1 is therefore
                // compared with itself and shows no differences.
                first[i] = own[i];
            }
        }
        lines.push_back("object " + std::to_string(object) + ": " +
                        scenario::ObjectSettingsText(own, first));
    }
    return lines;
}

} // namespace orvant::mvxhost::session
