// Reading the command line of `mvxhost bench`.
#include "module_bench/bench_options.h"

#include "command_numbers.h"
#include "failure.h"
#include "option_pairs.h"

#include <iterator>

namespace orvant::mvxhost::module_bench {

BenchOptions ParseBenchOptions(const std::vector<std::string>& args) {
    OptionWords words;
    words.noPath = "bench needs a module path";
    words.known = {"--objects", "--rounds"};
    words.unknown = "unknown option for bench: ";
    // A function and not a fixed text like its neighbours, because the option's name stands in the
    // middle of the message.
    words.noValue = [](const std::string& option) {
        return "option " + option + " of bench needs a value";
    };
    BenchOptions options;
    options.modulePath =
        ReadOptionPairs(args, words, [&](const std::string& option, const std::string& value) {
            // Each --objects adds a population, with order and repeats kept, while a later
            // --rounds replaces an earlier one. The else branch takes whatever is not --objects as
            // --rounds, so a third known option needs a branch of its own.
            if (option == "--objects") {
                const std::uint32_t count = ParseUnsigned("--objects", value);
                if (count < 1 || count > MaxObjects) {
                    throw Failure("--objects must lie from 1 to " + std::to_string(MaxObjects));
                }
                options.objectCounts.push_back(count);
            } else {
                options.rounds = ParseUnsigned("--rounds", value);
                if (options.rounds < 1 || options.rounds > MaxRounds) {
                    throw Failure("--rounds must lie from 1 to " + std::to_string(MaxRounds));
                }
            }
        });
    // The defaults stand in only when no count was given: `--objects 5` measures that one size,
    // not five sizes.
    if (options.objectCounts.empty()) {
        options.objectCounts.assign(std::begin(DefaultObjectCounts), std::end(DefaultObjectCounts));
    }
    return options;
}

} // namespace orvant::mvxhost::module_bench
