#pragma once
// The options of info and run that only make sense for the circular movement, and the words
// that refuse them for any other.

#include "session/movement_session.h"

#include <string>

namespace orvant::mvxhost::session {

// --want-turn, --want-spiral, --csv-detail, --svg and the formation's options.
bool IsCircularOption(const std::string& option);

// Whether a --set names an object of a formation: N:NAME=VALUE.
bool NamesAnObject(const std::string& setText);

// "--svg draws the circular movement's centre, band and spiral; the catalogue of MODULE offers
// "Line movement" (0x31454E4C): its path is in --csv".
std::string CircularOnly(const MovementSession& session, const std::string& option);

// Throws that refusal when `option` (with its `value`, for --set) is the circular movement's
// own: info and run refuse the same options alike.
void RefuseCircularOnly(const MovementSession& session, const std::string& option,
                        const std::string& value);

} // namespace orvant::mvxhost::session
