// Reading --set and --fps, and handing the changes to the definition.
#include "session/setting_changes.h"

#include "failure.h"
#include "fakes/host_values.h"
#include "scenario/frame_rate.h"
#include "scenario/number_text.h"
#include "scenario/setting.h"
#include "scenario/typed_text.h"
#include "units/frames.h"

namespace orvant::mvxhost::session {

scenario::SettingChange ParseSettingChange(const std::string& text) {
    const scenario::Parsed<scenario::SettingChange> change = scenario::ParseSettingChange(text);
    if (!change.Ok()) {
        throw Failure("--set: " + change.problem);
    }
    return change.value;
}

// The message states the range and quotes the text as typed, in place of the parser's own problem.
// For "0" it gives the range from 1 and then the 0 it got.
std::uint32_t ParseFramesPerSecond(const std::string& text) {
    const scenario::Parsed<std::uint32_t> frames = scenario::ParseFramesPerSecond(text);
    if (!frames.Ok()) {
        throw Failure("--fps is a whole number from 1 to " +
                      std::to_string(units::MaxFramesPerSecond) + ", got " +
                      scenario::Quoted(text));
    }
    return frames.value;
}

void ApplyChanges(const MovementSession& session,
                  const std::vector<scenario::SettingChange>& changes) {
    for (const scenario::SettingChange& change : changes) {
        const std::uint32_t propId = change.setting->propId;
        // The cast carries the same 32 bits over to the signed parameter: 4294967295 is handed on
        // as -1.
        const auto bits = static_cast<std::int32_t>(change.bits);
        if (change.setting->kind == scenario::SettingKind::Switch) {
            session.Definition().SetPropertyCheck(propId, bits);
        } else {
            // The host value stays alive until the setter has returned, then goes at the end of
            // this pass.
            const fakes::HostValue value = fakes::HostValue::Dword(bits);
            session.Definition().SetPropertyValue(propId, value.Object());
        }
    }
    // One check serves the whole list, so a fault does not say which change caused it, and the
    // changes already made are not undone.
    session.RequireNoFaults();
}

} // namespace orvant::mvxhost::session
