#include "info/info_options.h"

#include <cmath>

#include "run/run_options.h"
#include "scenario/number_text.h"
#include "scenario/typed_text.h"
#include "usage_error.h"

namespace info {
namespace {

// Seconds of one turn, a decimal other than 0; negative for a clockwise turn.
double parseTurnSeconds(const std::string& text) {
    const scenario::Parsed<double> seconds = scenario::ParseDecimal(text);
    if (!seconds.Ok() || !std::isfinite(seconds.value) || seconds.value == 0) {
        throw UsageError("--want-turn takes the seconds of one turn, negative for clockwise, "
                         "such as 2 or -2.5; got " +
                         scenario::Quoted(text));
    }
    return seconds.value;
}

} // namespace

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
            options.changes.push_back(run::parseSettingChange(value));
            options.changeTexts.push_back(value);
        } else if (option == "--fps") {
            options.framesPerSecond = run::parseFramesPerSecond(value);
        } else if (option == "--want-turn") {
            options.wantedTurnSeconds = parseTurnSeconds(value);
        } else {
            throw UsageError("unknown option for info: " + option);
        }
    }
    return options;
}

} // namespace info
