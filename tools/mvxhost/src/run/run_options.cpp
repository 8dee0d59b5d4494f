#include "run/run_options.h"

#include <cstring>

#include "contract/action_codes.h"
#include "contract/property_table.h"
#include "contract/settings.h"
#include "usage_error.h"

namespace run {
namespace {

struct NamedValue {
    const char* name;
    std::int32_t value;
};

// Words an author may write instead of the number.
const NamedValue CompletionNames[] = {
    {"stop", 0}, {"reset", 1}, {"reverse-spiral", 2}, {"reverse-movement", 3}};
const NamedValue SwitchNames[] = {{"on", 1},    {"off", 0}, {"true", 1},
                                  {"false", 0}, {"yes", 1}, {"no", 0}};

template <std::size_t N>
bool findNamed(const NamedValue (&names)[N], const std::string& text, std::int32_t& value) {
    for (const NamedValue& named : names) {
        if (text == named.name) {
            value = named.value;
            return true;
        }
    }
    return false;
}

std::int32_t parseSettingValue(const contract::Setting& setting, const std::string& text) {
    std::int32_t named = 0;
    if ((setting.propId == contract::props::PropOnCompletion &&
         findNamed(CompletionNames, text, named)) ||
        (setting.propId == contract::props::PropMoveAtStart &&
         findNamed(SwitchNames, text, named))) {
        return named;
    }
    const std::string what = "--set " + std::string(setting.name);
    // Settings the definition keeps unsigned also take 0 to 4294967295.
    if (contract::isUnsignedSetting(setting.propId) && !text.empty() && text[0] != '-') {
        return static_cast<std::int32_t>(parseUnsigned(what, text));
    }
    return parseInteger(what, text);
}

} // namespace

SettingChange parseChange(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        throw UsageError("--set needs NAME=VALUE, got \"" + text + "\"");
    }
    const std::string name = text.substr(0, equals);
    const std::string value = text.substr(equals + 1);
    for (const contract::Setting& setting : contract::Settings) {
        if (name == setting.name) {
            return SettingChange{setting.name, setting.propId, parseSettingValue(setting, value)};
        }
    }
    std::string known;
    for (const contract::Setting& setting : contract::Settings) {
        known += (known.empty() ? "" : ", ") + std::string(setting.name);
    }
    throw UsageError("unknown property name \"" + name + "\" (known: " + known + ")");
}

std::uint32_t parseFramesPerSecond(const std::string& text) {
    const std::uint32_t frames = parseUnsigned("--fps", text);
    if (frames == 0 || frames > MaxFramesPerSecond) {
        throw UsageError("--fps is a whole number from 1 to " + std::to_string(MaxFramesPerSecond) +
                         ", got \"" + text + "\"");
    }
    return frames;
}

namespace {

// A code by its name (setRadius) or its number (2349, or any other).
std::int32_t parseActionCode(const std::string& text) {
    for (const contract::action::Code& code : contract::action::Codes) {
        if (text == code.name) {
            return code.code;
        }
    }
    const bool number =
        !text.empty() && (text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9'));
    if (!number) {
        std::string known;
        for (const contract::action::Code& code : contract::action::Codes) {
            known += (known.empty() ? "" : ", ") + std::string(code.name);
        }
        throw UsageError("unknown action name \"" + text + "\" (known: " + known +
                         ", or a code number)");
    }
    return parseInteger("--action code", text);
}

// CODE:PARAM@STEP, or CODE@STEP for a parameter of 0 (the getters ignore it).
ActionRequest parseAction(const std::string& text) {
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos) {
        throw UsageError("--action needs CODE:PARAM@STEP, got \"" + text + "\"");
    }
    const std::size_t colon = text.find(':');
    const bool hasParameter = colon != std::string::npos && colon < at;
    ActionRequest request;
    request.code = parseActionCode(text.substr(0, hasParameter ? colon : at));
    request.parameter =
        hasParameter ? parseInteger("--action parameter", text.substr(colon + 1, at - colon - 1))
                     : 0;
    request.beforeStep = parseUnsigned("--action step", text.substr(at + 1));
    request.text = text;
    if (request.beforeStep == 0) {
        throw UsageError("--action step counts from 1 (the first Move), got \"" + text + "\"");
    }
    return request;
}

} // namespace

RunOptions parseRunOptions(const std::vector<std::string>& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        throw UsageError("run needs a module path first");
    }
    RunOptions options;
    options.modulePath = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            throw UsageError(option.rfind("--", 0) == 0 ? option + " needs a value"
                                                        : "unexpected argument: " + option);
        }
        const std::string& value = args[++i];
        if (option == "--record") {
            options.recordPath = value;
        } else if (option == "--set") {
            options.changes.push_back(parseChange(value));
        } else if (option == "--steps") {
            options.steps = parseUnsigned("--steps", value);
            if (options.steps > MaxSteps) {
                throw UsageError("--steps is at most " + std::to_string(MaxSteps));
            }
        } else if (option == "--csv") {
            options.csvPath = value;
        } else if (option == "--csv-detail") {
            options.csvDetailPath = value;
        } else if (option == "--svg") {
            options.svgPath = value;
        } else if (option == "--save") {
            options.savePath = value;
        } else if (option == "--action") {
            options.actions.push_back(parseAction(value));
        } else if (option == "--fps") {
            options.framesPerSecond = parseFramesPerSecond(value);
        } else {
            throw UsageError("unknown option for run: " + option);
        }
    }
    for (const ActionRequest& action : options.actions) {
        if (action.beforeStep > options.steps) {
            throw UsageError("--action " + action.text + " comes after the last step (" +
                             std::to_string(options.steps) + ")");
        }
    }
    const std::string* files[] = {&options.csvPath, &options.csvDetailPath, &options.svgPath,
                                  &options.savePath};
    constexpr int Files = sizeof files / sizeof files[0];
    for (int a = 0; a < Files; ++a) {
        for (int b = a + 1; b < Files; ++b) {
            if (!files[a]->empty() && *files[a] == *files[b]) {
                throw UsageError("two outputs name the same file: " + *files[a]);
            }
        }
    }
    if (options.svgPath == "-" || options.savePath == "-") {
        throw UsageError("only --csv and --csv-detail write to standard output (-)");
    }
    return options;
}

} // namespace run
