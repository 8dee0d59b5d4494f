#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "units/frames.h"

// The command line of `mvxhost run`, checked whole before anything runs.
namespace run {

struct SettingChange {
    const char* name; // one of the definition's ten settings
    std::uint32_t propId;
    std::int32_t value; // the 32 bits the property value carries
};

struct ActionRequest {
    std::int32_t code; // a name is taken as its code
    std::int32_t parameter;
    std::uint32_t beforeStep; // 1 for the first Move
    std::string text;         // as written, for messages
};

struct RunOptions {
    std::string modulePath;
    std::string recordPath; // empty: the definition keeps its defaults
    std::vector<SettingChange> changes;
    std::uint32_t steps = 100;
    std::string csvPath;       // "-": standard output
    std::string csvDetailPath; // the CSV with the get codes' values after each step
    std::string svgPath;
    std::string savePath;
    std::vector<ActionRequest> actions; // in command-line order
    std::uint32_t framesPerSecond = static_cast<std::uint32_t>(units::DefaultFramesPerSecond);
};

inline constexpr std::uint32_t MaxSteps = 1000000;
inline constexpr std::uint32_t MaxFramesPerSecond = 1000;

// Throws a UsageError naming the first bad argument.
RunOptions parseRunOptions(const std::vector<std::string>& args);

// NAME=VALUE of --set, which info takes too; a bad one is a UsageError.
SettingChange parseChange(const std::string& text);

// The frame rate of --fps, 1 to MaxFramesPerSecond; anything else is a UsageError.
std::uint32_t parseFramesPerSecond(const std::string& text);

} // namespace run
