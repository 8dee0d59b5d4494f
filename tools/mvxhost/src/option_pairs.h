#pragma once

#include <string>
#include <vector>

#include "usage_error.h"

// The command lines of info and run: the module's path first, then options that each take one
// value. `take(option, value)` is called for each pair in order and refuses an unknown option.
// Answers the module's path; a missing path or value is a UsageError.
template <typename Take>
std::string readOptionPairs(const std::vector<std::string>& args, const std::string& command,
                            Take take) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        throw UsageError(command + " needs a module path first");
    }
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            throw UsageError(option.rfind("--", 0) == 0 ? option + " needs a value"
                                                        : "unexpected argument: " + option);
        }
        take(option, args[i + 1]);
    }
    return args[0];
}
