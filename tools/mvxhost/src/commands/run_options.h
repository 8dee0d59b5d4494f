#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace commands {

struct SettingChange {
    std::string name;     // one of the author's setting names (centreX, ..., moveAtStart)
    std::uint32_t propId; // the property that carries it
    std::int32_t value;
};

struct ScheduledAction {
    std::int32_t code;
    std::int32_t parameter;
    std::int64_t beforeStep; // 1-based
};

struct RunOptions {
    std::string module;
    std::string recordFile; // empty: the default settings
    std::vector<SettingChange> changes;
    std::int64_t steps = 100;
    std::string csvFile; // "-" for standard output
    std::string svgFile;
    std::string saveFile;
    std::vector<ScheduledAction> actions;
};

// Parses `run` arguments; a bad name or number throws UsageError.
RunOptions parseRunOptions(const std::vector<std::string>& args);

} // namespace commands
