// Reading the validate command's line.
#include "validate/validate_options.h"

#include "command_numbers.h"
#include "failure.h"

namespace orvant::mvxhost::validate {

// Turns the argument list into ValidateOptions, throwing Failure at the first argument it cannot
// accept. The module path must come first, and options follow in any order. Except for --list, an
// option takes the argument after it, and --report takes two. A repeated --seed or --level
// replaces the earlier value, while --suite, --only, --skip and --report add to their lists.
ValidateOptions ParseValidateOptions(const std::vector<std::string>& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        throw Failure("validate needs a module path");
    }
    ValidateOptions options;
    options.selection.modulePath = args[0];
    options.selection.seed = DefaultSeed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--list") {
            options.selection.list = true;
            continue;
        }
        const bool known = option == "--seed" || option == "--level" || option == "--suite" ||
                           option == "--only" || option == "--skip" || option == "--report";
        if (!known) {
            throw Failure("unknown option for validate: " + option);
        }
        if (i + 1 >= args.size()) {
            throw Failure(option + " needs a value");
        }
        // Takes the next argument whatever it looks like, so `--only --list` filters on the text
        // "--list" and does not turn listing on.
        const std::string& value = args[++i];
        if (option == "--seed") {
            options.selection.seed = ParseUnsigned(option, value);
        } else if (option == "--level") {
            const std::int32_t level = ParseInteger(option, value);
            if (level < MinimumLevel || level > MaximumLevel) {
                throw Failure("--level takes " + std::to_string(MinimumLevel) + " to " +
                              std::to_string(MaximumLevel) + ", not " + value);
            }
            options.selection.level = level;
        } else if (option == "--suite") {
            if (value != ContractSuite && value != CircularSuite) {
                throw Failure("--suite takes contract or circular, not " + value);
            }
            // Naming a suite twice does no harm, since RunValidate just looks for its presence.
            options.selection.suites.push_back(value);
        } else if (option == "--only") {
            options.selection.only.push_back(value);
        } else if (option == "--skip") {
            options.selection.skip.push_back(value);
        } else {
            if (value != "json" && value != "junit") {
                throw Failure("--report takes json or junit, then a file, not " + value);
            }
            if (i + 1 >= args.size()) {
                throw Failure("--report " + value + " needs a file");
            }
            // Steps past the format to the file: for `--report json out.json` the index ends on
            // out.json, and the loop goes on after it.
            const std::string& path = args[++i];
            if (path == "-" || path.empty()) {
                throw Failure("--report " + value + " needs a file, not \"" + path + "\"");
            }
            options.reports.push_back(
                {value == "json" ? ReportFormat::Json : ReportFormat::Junit, path});
        }
    }
    return options;
}

} // namespace orvant::mvxhost::validate
