#pragma once
// The formation's options that run and info both read: --objects N, --spread A:B,
// --spread-radius A:B and --set N:NAME=VALUE for object N alone.

#include "scenario/formation.h"
#include "session/movement_session.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::session {

// Takes the option into the formation and answers true when it is one of these; a bad value is
// a Failure. A --set whose value starts with a digit names an object.
bool ReadFormationOption(scenario::Formation& formation, const std::string& option,
                         const std::string& value);

// Makes the session's definition object `object`'s: the shared record loaded again, then the
// object's own settings.
void PrepareObject(const MovementSession& session, const std::vector<std::uint8_t>& shared,
                   const scenario::Formation& formation, std::uint32_t object);

// Each object's Starting Angle and its settings that differ from the first object's, one line
// an object: "object 3: startAngle 90; radius 120 (object 1: 60)". Leaves the session's
// definition the last object's.
std::vector<std::string> ObjectLines(const MovementSession& session,
                                     const std::vector<std::uint8_t>& shared,
                                     const scenario::Formation& formation);

} // namespace orvant::mvxhost::session
