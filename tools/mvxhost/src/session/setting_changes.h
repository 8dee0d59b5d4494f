#pragma once
// The --set changes and the frame rate that run and info both read, and applying the changes.

#include "scenario/setting_text.h"
#include "session/movement_session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::session {

// NAME=VALUE of --set; a bad one is a Failure.
scenario::SettingChange ParseSettingChange(const std::string& text);

// The frame rate of --fps, 1 to units::MaxFramesPerSecond; anything else is a Failure.
std::uint32_t ParseFramesPerSecond(const std::string& text);

// Hands each --set change to the definition through the property sheet's operations, in order.
void ApplyChanges(const MovementSession& session,
                  const std::vector<scenario::SettingChange>& changes);

} // namespace orvant::mvxhost::session
