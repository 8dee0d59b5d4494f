// The warnings about settings the host's sheet would not offer, from the sheet as the module
// hands it over (scenario/setting_warnings.h words them).
#include "session/setting_warnings.h"

#include "contract/property_table.h"
#include "contract/stored_record.h"
#include "scenario/setting_warnings.h"
#include "session/sheet_view.h"
#include "session/stored_record_file.h"

namespace orvant::mvxhost::session {

std::vector<std::string> SettingWarnings(const MovementSession& session, double framesPerSecond) {
    std::vector<scenario::SheetLimits> rows;
    for (const SheetRow& row : ReadPropertySheet(session)) {
        scenario::SheetLimits limits;
        limits.propId = row.propId;
        limits.isNumber = row.type == contract::props::TypeNumber;
        limits.isList = row.type == contract::props::TypeList;
        limits.hasRange = row.hasRange;
        limits.minimum = row.minimum;
        limits.maximum = row.maximum;
        limits.name = row.name;
        limits.listItems = row.listItems;
        rows.push_back(limits);
    }
    const std::uint32_t flags =
        session::RecordWord(session::SavedRecord(session), contract::record::FlagsOffset);
    return scenario::SettingWarnings(
        rows, [&](std::uint32_t propId) { return session.Setting(propId); }, flags,
        framesPerSecond);
}

} // namespace orvant::mvxhost::session
