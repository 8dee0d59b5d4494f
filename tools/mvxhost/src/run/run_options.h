#pragma once
// The command line of `mvxhost run`, checked whole before anything runs.

#include "run/timed_options.h"
#include "scenario/formation.h"
#include "scenario/limits.h"
#include "scenario/setting_text.h"
#include "units/frames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::run {

struct RunOptions {
    std::string modulePath;
    std::string recordPath; // empty: no record file
    bool hasRecordHex = false;
    std::vector<std::uint8_t> recordHex;          // --record-hex, loaded as a record file is
    std::vector<scenario::SettingChange> changes; // after the record, in order
    std::uint32_t steps = scenario::DefaultSteps;
    std::string csvPath;       // "-": standard output
    std::string csvDetailPath; // the CSV with the get codes' values after each step
    std::string svgPath;
    std::uint32_t tickSteps = 0; // --ticks: a time tick on the picture's trail every so many steps
    std::string savePath;
    std::vector<EventRequest> events; // in command-line order, a --scenario file's where it stands
    std::uint32_t framesPerSecond = static_cast<std::uint32_t>(units::DefaultFramesPerSecond);
    // --objects N, --spread A:B, --spread-radius A:B and --set N:NAME=VALUE; one object alone
    // runs as ever.
    scenario::Formation formation;
};

// Where object `object`'s record is saved among several: NAME-3.EXT for NAME.EXT.
std::string ObjectSavePath(const std::string& path, std::uint32_t object);

// Throws a Failure naming the first bad argument.
RunOptions ParseRunOptions(const std::vector<std::string>& args);

} // namespace orvant::mvxhost::run
