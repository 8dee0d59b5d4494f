#include "info/info_options.h"

#include <cmath>

#include "option_pairs.h"
#include "run/run_options.h"
#include "scenario/number_text.h"
#include "scenario/typed_text.h"
#include "session/stored_record_file.h"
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
    InfoOptions options;
    options.modulePath =
        readOptionPairs(args, "info", [&](const std::string& option, const std::string& value) {
            if (option == "--record") {
                options.recordPath = value;
            } else if (option == "--record-hex") {
                options.hasRecordHex = true;
                options.recordHex = session::parseRecordHexOption(value);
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
        });
    session::requireOneRecord(!options.recordPath.empty(), options.hasRecordHex);
    return options;
}

} // namespace info
