/*
 * Turns the words after `run` into a RunOptions: the first is the module path, the rest are read
 * left to right as pairs of option and value. --set and --action append, so repeats pile up in
 * command-line order, while a repeated file or --steps option keeps its last value. Names and
 * numbers are resolved during this pass by parseChange and parseAction, so a bad one throws before
 * the caller receives any options.
 */
#include "run_options.h"

#include "../../contract/settings.h"
#include "../usage_error.h"

namespace commands {
namespace {

struct Named {
    const char* name;
    std::int32_t value;
};

const Named completionNames[] = {
    {"stop", 0}, {"reset", 1}, {"reverse-spiral", 2}, {"reverse-movement", 3}};
const Named switchNames[] = {{"on", 1},    {"off", 0}, {"true", 1},
                             {"false", 0}, {"yes", 1}, {"no", 0}};

// A 32-bit setting: signed, or unsigned for the unsigned fields; any other
// number is malformed.
std::int32_t parseSettingValue(const std::string& name, const std::string& text) {
    // A word that is not in the table goes on to parseInteger, so the number form is not held to 0
    // to 3 here.
    if (name == "onCompletion") {
        for (const Named& named : completionNames) {
            if (text == named.name) {
                return named.value;
            }
        }
    }
    if (name == "moveAtStart") {
        for (const Named& named : switchNames) {
            if (text == named.name) {
                return named.value;
            }
        }
    }
    // Text without a minus sign is read as unsigned and the cast keeps its 32 bits, so 4294967295
    // is held as -1. Empty or negative text takes the signed route below.
    if (name == "radius" || name == "startAngle") {
        if (!text.empty() && text[0] != '-') {
            return static_cast<std::int32_t>(parseUnsigned(name, text));
        }
    }
    return parseInteger(name, text);
}

SettingChange parseChange(const std::string& text) {
    // The first '=' splits the text, so any later one stays in the value; "radius=5" gives
    // "radius" and "5".
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        throw UsageError("--set needs NAME=VALUE, got \"" + text + "\"");
    }
    const std::string name = text.substr(0, equals);
    for (const contract::Setting& setting : contract::Settings) {
        if (name == setting.name) {
            return SettingChange{name, setting.propId,
                                 parseSettingValue(name, text.substr(equals + 1))};
        }
    }
    std::string known;
    for (const contract::Setting& setting : contract::Settings) {
        known += (known.empty() ? "" : ", ") + std::string(setting.name);
    }
    throw UsageError("unknown property name \"" + name + "\" (known: " + known + ")");
}

ScheduledAction parseAction(const std::string& text) {
    const std::size_t colon = text.find(':');
    // The search starts at the colon, so an '@' before it does not count and the parameter's
    // length below cannot go negative. "3:-20@15" has its colon at 1 and its '@' at 5, giving code
    // 3, parameter -20 and step 15.
    const std::size_t at = text.find('@', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || at == std::string::npos) {
        throw UsageError("--action needs CODE:PARAM@STEP, got \"" + text + "\"");
    }
    ScheduledAction action;
    action.code = parseInteger("--action code", text.substr(0, colon));
    action.parameter = parseInteger("--action parameter", text.substr(colon + 1, at - colon - 1));
    action.beforeStep = parseInteger("--action step", text.substr(at + 1));
    if (action.beforeStep < 1) {
        throw UsageError("--action step must be 1 or more, got \"" + text + "\"");
    }
    return action;
}

} // namespace

RunOptions parseRunOptions(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("run needs a module path");
    }
    RunOptions options;
    options.module = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Each option takes a value, so this test comes before the name is looked at: a last word
        // such as "--foo" is reported as lacking a value, not as unknown. The value is taken as it
        // stands, even when it starts with "--".
        if (i + 1 >= args.size()) {
            throw UsageError(option.rfind("--", 0) == 0 ? option + " needs a value"
                                                        : "unexpected argument \"" + option + "\"");
        }
        const std::string& value = args[++i];
        if (option == "--record") {
            options.recordFile = value;
        } else if (option == "--set") {
            options.changes.push_back(parseChange(value));
        } else if (option == "--steps") {
            options.steps = parseInteger("--steps", value);
            if (options.steps < 0) {
                throw UsageError("--steps must be 0 or more, got \"" + value + "\"");
            }
        } else if (option == "--csv") {
            options.csvFile = value;
        } else if (option == "--svg") {
            options.svgFile = value;
        } else if (option == "--save") {
            options.saveFile = value;
        } else if (option == "--action") {
            options.actions.push_back(parseAction(value));
        } else {
            throw UsageError("unknown option for run: " + option);
        }
    }
    return options;
}

} // namespace commands
