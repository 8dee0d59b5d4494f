// Reading the command line of `mvxhost info`.
#include "info/info_options.h"

#include <cmath>
#include <cstdint>

#include "option_pairs.h"
#include "scenario/number_text.h"
#include "scenario/typed_text.h"
#include "session/setting_changes.h"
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

// FROM:TO:SECONDS, two radii in whole pixels that differ and a decimal above 0.
void parseWantedSpiral(const std::string& text, InfoOptions& options) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    const auto refuse = [&] {
        return UsageError("--want-spiral takes FROM:TO:SECONDS, the radius at the start and at "
                          "the end in whole pixels and the seconds between, such as 50:150:2; "
                          "got " +
                          scenario::Quoted(text));
    };
    if (second == std::string::npos) {
        throw refuse();
    }
    const scenario::Parsed<std::int64_t> from =
        scenario::ParseWhole(text.substr(0, first), 0, INT32_MAX);
    const scenario::Parsed<std::int64_t> to =
        scenario::ParseWhole(text.substr(first + 1, second - first - 1), 0, INT32_MAX);
    const scenario::Parsed<double> seconds = scenario::ParseDecimal(text.substr(second + 1));
    if (!from.Ok() || !to.Ok() || from.value == to.value || !seconds.Ok() ||
        !std::isfinite(seconds.value) || seconds.value <= 0) {
        throw refuse();
    }
    options.wantsSpiral = true;
    options.wantedSpiralFrom = static_cast<std::int32_t>(from.value);
    options.wantedSpiralTo = static_cast<std::int32_t>(to.value);
    options.wantedSpiralSeconds = seconds.value;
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
                options.changes.push_back(session::parseSettingChange(value));
                options.changeTexts.push_back(value);
            } else if (option == "--fps") {
                options.framesPerSecond = session::parseFramesPerSecond(value);
            } else if (option == "--want-turn") {
                options.wantedTurnSeconds = parseTurnSeconds(value);
            } else if (option == "--want-spiral") {
                parseWantedSpiral(value, options);
            } else {
                throw UsageError("unknown option for info: " + option);
            }
        });
    session::requireOneRecord(!options.recordPath.empty(), options.hasRecordHex);
    return options;
}

} // namespace info
