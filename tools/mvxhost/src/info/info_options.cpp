#include "info/info_options.h"

#include "usage_error.h"

namespace info {

InfoOptions parseInfoOptions(const std::vector<std::string>& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        throw UsageError("info needs a module path first");
    }
    InfoOptions options;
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
            options.changes.push_back(run::parseChange(value));
            options.changeTexts.push_back(value);
        } else if (option == "--fps") {
            options.framesPerSecond = run::parseFramesPerSecond(value);
        } else {
            throw UsageError("unknown option for info: " + option);
        }
    }
    return options;
}

} // namespace info
