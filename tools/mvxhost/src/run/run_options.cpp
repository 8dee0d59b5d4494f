#include "run_options.h"

#include <cstring>

#include "../../contract/property_table.h"
#include "../../contract/settings.h"
#include "../usage_error.h"

namespace run {
namespace {

// Settings the definition keeps unsigned also take 0 to 4294967295.
bool isUnsigned(std::uint32_t propId) {
    return propId == contract::props::PropRadius || propId == contract::props::PropStartAngle;
}

SettingChange parseChange(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        throw UsageError("--set needs NAME=VALUE, got \"" + text + "\"");
    }
    const std::string name = text.substr(0, equals);
    const std::string value = text.substr(equals + 1);
    for (const contract::Setting& setting : contract::Settings) {
        if (name != setting.name) {
            continue;
        }
        const std::string what = "--set " + name;
        if (isUnsigned(setting.propId) && !value.empty() && value[0] != '-') {
            return SettingChange{setting.name, setting.propId,
                                 static_cast<std::int32_t>(parseUnsigned(what, value))};
        }
        return SettingChange{setting.name, setting.propId, parseInteger(what, value)};
    }
    std::string known;
    for (const contract::Setting& setting : contract::Settings) {
        known += (known.empty() ? "" : ", ") + std::string(setting.name);
    }
    throw UsageError("unknown property name \"" + name + "\" (known: " + known + ")");
}

ActionRequest parseAction(const std::string& text) {
    const std::size_t colon = text.find(':');
    const std::size_t at = text.find('@', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || at == std::string::npos) {
        throw UsageError("--action needs CODE:PARAM@STEP, got \"" + text + "\"");
    }
    ActionRequest request;
    request.code = parseInteger("--action code", text.substr(0, colon));
    request.parameter = parseInteger("--action parameter", text.substr(colon + 1, at - colon - 1));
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
        } else if (option == "--svg") {
            options.svgPath = value;
        } else if (option == "--save") {
            options.savePath = value;
        } else if (option == "--action") {
            options.actions.push_back(parseAction(value));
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
    const std::string* files[] = {&options.csvPath, &options.svgPath, &options.savePath};
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            if (!files[a]->empty() && *files[a] == *files[b]) {
                throw UsageError("two outputs name the same file: " + *files[a]);
            }
        }
    }
    if (options.svgPath == "-" || options.savePath == "-") {
        throw UsageError("only --csv writes to standard output (-)");
    }
    return options;
}

} // namespace run
