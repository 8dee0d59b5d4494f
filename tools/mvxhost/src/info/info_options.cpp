// Reading the command line of `mvxhost info`.
#include "info/info_options.h"

#include "failure.h"
#include "option_pairs.h"
#include "scenario/number_text.h"
#include "scenario/typed_text.h"
#include "session/circular_only.h"
#include "session/formation_options.h"
#include "session/setting_changes.h"
#include "session/stored_record_file.h"

#include <cmath>
#include <cstdint>

namespace orvant::mvxhost::info {
namespace {

// Seconds of one turn, a decimal other than 0; negative for a clockwise turn.
double ParseTurnSeconds(const std::string& text) {
    const scenario::Parsed<double> seconds = scenario::ParseDecimal(text);
    // Zero is refused because InfoOptions uses 0 for "not asked", and PrintFrames would then
    // silently print nothing for the option.
    if (!seconds.Ok() || !std::isfinite(seconds.value) || seconds.value == 0) {
        throw Failure("--want-turn takes the seconds of one turn, negative for clockwise, "
                      "such as 2 or -2.5; got " +
                      scenario::Quoted(text));
    }
    return seconds.value;
}

// FROM:TO:SECONDS, two radii in whole pixels that differ and a decimal above 0.
void ParseWantedSpiral(const std::string& text, InfoOptions& options) {
    const std::size_t first = text.find(':');
    // When the first colon is missing, second is set to npos too, so the single check below
    // catches both "50" and "50:150".
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    // Both refusals below share this message; the lambda only builds the Failure, and the caller
    // throws it.
    const auto refuse = [&] {
        return Failure("--want-spiral takes FROM:TO:SECONDS, the radius at the start and at "
                       "the end in whole pixels and the seconds between, such as 50:150:2; "
                       "got " +
                       scenario::Quoted(text));
    };
    if (second == std::string::npos) {
        throw refuse();
    }
    const scenario::Parsed<std::int64_t> from =
        scenario::ParseWhole(text.substr(0, first), 0, INT32_MAX);
    // For "50:150:2" the colons are at 2 and 6, so this takes three characters from position 3,
    // "150", and the seconds are the text from position 7, "2". A third colon would stay in the
    // seconds' part.
    const scenario::Parsed<std::int64_t> to =
        scenario::ParseWhole(text.substr(first + 1, second - first - 1), 0, INT32_MAX);
    const scenario::Parsed<double> seconds = scenario::ParseDecimal(text.substr(second + 1));
    // The values are compared only once both radii have parsed. Equal radii are refused because
    // there would be no change for a spiral to make.
    if (!from.Ok() || !to.Ok() || from.value == to.value || !seconds.Ok() ||
        !std::isfinite(seconds.value) || seconds.value <= 0) {
        throw refuse();
    }
    // The options are written only after all the checks, so a refused text leaves them untouched.
    // The limits of 0 and INT32_MAX given to ParseWhole make the casts below lossless.
    options.wantsSpiral = true;
    options.wantedSpiralFrom = static_cast<std::int32_t>(from.value);
    options.wantedSpiralTo = static_cast<std::int32_t>(to.value);
    options.wantedSpiralSeconds = seconds.value;
}

} // namespace

InfoOptions ParseInfoOptions(const std::vector<std::string>& args) {
    InfoOptions options;
    options.modulePath =
        ReadOptionPairs(args, "info", [&](const std::string& option, const std::string& value) {
            if (option == "--record") {
                options.recordPath = value;
            } else if (option == "--record-hex") {
                options.hasRecordHex = true;
                options.recordHex = session::ParseRecordHexOption(value);
            } else if (session::ReadFormationOption(options.formation, option, value)) {
            } else if (option == "--set") {
                // A --set comes here only when ReadFormationOption did not take it. That call
                // stands earlier in the chain so that the per-object form N:NAME=VALUE goes to the
                // formation and not to the shared changes.
                options.changes.push_back(session::ParseSettingChange(value));
                options.changeTexts.push_back(value);
            } else if (option == "--fps") {
                options.framesPerSecond = session::ParseFramesPerSecond(value);
            } else if (option == "--want-turn") {
                options.wantedTurnSeconds = ParseTurnSeconds(value);
            } else if (option == "--want-spiral") {
                ParseWantedSpiral(value, options);
            } else {
                throw Failure("unknown option for info: " + option);
            }
        });
    // The two record options can come in any order, so the check for both waits until all pairs
    // are read. The formation is checked late for the same reason: its count and spreads arrive as
    // separate options.
    session::RequireOneRecord(!options.recordPath.empty(), options.hasRecordHex);
    const std::string formation = scenario::CheckFormation(options.formation, {});
    if (!formation.empty()) {
        throw Failure(formation);
    }
    return options;
}

AnyInfoOptions ParseAnyInfoOptions(const std::vector<std::string>& args,
                                   const std::vector<session::SheetSetting>& settings,
                                   const session::MovementSession& session) {
    AnyInfoOptions options;
    options.modulePath =
        ReadOptionPairs(args, "info", [&](const std::string& option, const std::string& value) {
            // This runs first for every pair, so that an option of the circular movement is
            // refused with its reason and not as an unknown option.
            session::RefuseCircularOnly(session, option, value);
            if (option == "--record") {
                options.recordPath = value;
            } else if (option == "--record-hex") {
                options.hasRecordHex = true;
                options.recordHex = session::ParseAnyRecordHex(session, value);
            } else if (option == "--set") {
                // The name is matched against the sheet rows passed in, so a setting that this
                // movement lacks is refused during parsing, before any change is applied.
                options.changes.push_back(session::ParseSheetChange(settings, value));
                options.changeTexts.push_back(value);
            } else if (option == "--fps") {
                options.framesPerSecond = session::ParseFramesPerSecond(value);
            } else {
                throw Failure("unknown option for info: " + option);
            }
        });
    session::RequireOneRecord(!options.recordPath.empty(), options.hasRecordHex);
    return options;
}

} // namespace orvant::mvxhost::info
