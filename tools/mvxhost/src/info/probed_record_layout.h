#pragma once
// The stored record of a movement mvxhost has no layout for, as far as the module tells it:
// the bytes Save writes, and for each setting of its sheet the bytes that the values the sheet
// offers change, found by setting each in turn on a copy of the definition and saving it.

#include "session/movement_session.h"
#include "session/sheet_settings.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::info {

// The lines of `info`'s "Stored record" section for the session's definition as it stands.
std::string ProbedRecordLayout(const session::MovementSession& session,
                               const std::vector<session::SheetSetting>& settings);

} // namespace orvant::mvxhost::info
