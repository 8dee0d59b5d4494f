/*
 * Turns the bench arguments into BenchOptions: the module path first, then pairs of option and
 * value. Each --objects adds a size to the list, while a later --rounds replaces an earlier one.
 * Faulty input ends in a UsageError.
 */
#include "bench/bench_options.h"

#include <iterator>

#include "usage_error.h"

namespace bench {

BenchOptions parseBenchOptions(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("bench needs a module path");
    }
    BenchOptions options;
    options.modulePath = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option != "--objects" && option != "--rounds") {
            throw UsageError("unknown option for bench: " + option);
        }
        if (i + 1 >= args.size()) {
            throw UsageError("option " + option + " of bench needs a value");
        }
        // Steps over the value here, so the loop's own ++i lands on the next option. Whatever
        // follows an option is its value, even text that starts with dashes.
        const std::string& value = args[++i];
        if (option == "--objects") {
            const std::uint32_t count = parseUnsigned("--objects", value);
            if (count < 1 || count > MaxObjects) {
                throw UsageError("--objects must lie from 1 to " + std::to_string(MaxObjects));
            }
            options.objectCounts.push_back(count);
        } else {
            options.rounds = parseUnsigned("--rounds", value);
            if (options.rounds < 1 || options.rounds > MaxRounds) {
                throw UsageError("--rounds must lie from 1 to " + std::to_string(MaxRounds));
            }
        }
    }
    // The defaults stand in only when no size was given; a single --objects 500 measures 500
    // alone.
    if (options.objectCounts.empty()) {
        options.objectCounts.assign(std::begin(DefaultObjectCounts), std::end(DefaultObjectCounts));
    }
    return options;
}

} // namespace bench
