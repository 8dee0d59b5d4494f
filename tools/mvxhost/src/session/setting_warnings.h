#pragma once
// What the host's sheet would not offer in the settings, as info and run warn of it.

#include "session/movement_session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::session {

// One line for each setting of the definition that the host's property sheet
// would not offer (a number outside its row's range, a list value that is no
// item), for a spiral band the start radius lies outside or whose minimum is
// above its maximum, and for stored flags that keep the movement from
// starting: each says what the sheet allows and what the module will do. The
// ranges and items are the module's own table, as the sheet reads it; times are
// at the frame rate given.
std::vector<std::string> SettingWarnings(const MovementSession& session, double framesPerSecond);

} // namespace orvant::mvxhost::session
