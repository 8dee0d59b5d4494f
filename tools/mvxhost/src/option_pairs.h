#pragma once
// Reading a command's line: the module's path, then options that each take one value.

#include "failure.h"

#include <algorithm>
#include <string>
#include <vector>

// What a command says when its line is wrong.
struct OptionWords {
    std::string noPath;          // the whole message for a line without a module path
    bool optionIsNoPath = false; // a first word that starts with "--" is no path either
    // The options the command knows, refused before their value is looked for; empty: `take`
    // refuses an unknown option itself, once it has its value.
    std::vector<std::string> known;
    std::string unknown; // before an unknown option's name: "unknown option for bench: "
    std::string (*noValue)(const std::string& option) = nullptr; // an option given last
};

// `Take(option, value)` is called for each pair in order. Answers the module's path; anything
// else is a Failure in the command's words.
template <typename Take>
std::string ReadOptionPairs(const std::vector<std::string>& args, const OptionWords& words,
                            Take take) {
    if (args.empty() || (words.optionIsNoPath && args[0].rfind("--", 0) == 0)) {
        throw Failure(words.noPath);
    }
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (!words.known.empty() &&
            std::find(words.known.begin(), words.known.end(), option) == words.known.end()) {
            throw Failure(words.unknown + option);
        }
        if (i + 1 >= args.size()) {
            throw Failure(words.noValue(option));
        }
        take(option, args[i + 1]);
    }
    return args[0];
}

// The command lines of info and run: `take` refuses an unknown option.
template <typename Take>
std::string ReadOptionPairs(const std::vector<std::string>& args, const std::string& command,
                            Take take) {
    OptionWords words;
    words.noPath = command + " needs a module path first";
    words.optionIsNoPath = true;
    words.noValue = [](const std::string& option) {
        return option.rfind("--", 0) == 0 ? option + " needs a value"
                                          : "unexpected argument: " + option;
    };
    return ReadOptionPairs(args, words, take);
}
