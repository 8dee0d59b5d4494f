#pragma once
// The command line of `mvxhost info`: the record and the --set changes are read as run reads them,
// so that info explains the very settings a run would use.

#include "scenario/formation.h"
#include "scenario/setting_text.h"
#include "session/movement_session.h"
#include "session/sheet_settings.h"
#include "units/frames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::info {

struct InfoOptions {
    std::string modulePath;
    std::string recordPath;    // empty: the definition keeps its defaults
    bool hasRecordHex = false; // --record-hex, loaded as a record file is
    std::vector<std::uint8_t> recordHex;
    std::vector<scenario::SettingChange> changes; // after the record, in command-line order
    std::vector<std::string> changeTexts;         // as written, for the sheet's heading
    std::uint32_t framesPerSecond = static_cast<std::uint32_t>(units::DefaultFramesPerSecond);
    // --want-turn SECONDS: the value to type for one turn in that time, clockwise when negative;
    // 0 when not asked.
    double wantedTurnSeconds = 0;
    // --want-spiral FROM:TO:SECONDS: the spiral that takes the radius from FROM to TO in that
    // time; wantsSpiral false when not asked.
    bool wantsSpiral = false;
    std::int32_t wantedSpiralFrom = 0;
    std::int32_t wantedSpiralTo = 0;
    double wantedSpiralSeconds = 0;
    // --objects, --spread, --spread-radius and --set N:NAME=VALUE: each object's Starting Angle
    // and what differs from the first object is listed.
    scenario::Formation formation;
};

// Throws a Failure naming the first bad argument.
InfoOptions ParseInfoOptions(const std::vector<std::string>& args);

// The command line of info for a movement other than the circular one: its own settings' names,
// and none of the circular movement's options.
struct AnyInfoOptions {
    std::string modulePath;
    std::string recordPath;
    bool hasRecordHex = false;
    std::vector<std::uint8_t> recordHex;
    std::vector<session::SheetChange> changes;
    std::vector<std::string> changeTexts;
    std::uint32_t framesPerSecond = static_cast<std::uint32_t>(units::DefaultFramesPerSecond);
};

// The same refusals as ParseInfoOptions where the options are the same; the circular movement's
// own options are refused, saying why.
AnyInfoOptions ParseAnyInfoOptions(const std::vector<std::string>& args,
                                   const std::vector<session::SheetSetting>& settings,
                                   const session::MovementSession& session);

} // namespace orvant::mvxhost::info
