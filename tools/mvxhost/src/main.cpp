#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_command.h"
#include "host/call_probe.h"
#include "info/info_command.h"
#include "run/run_command.h"
#include "usage_error.h"
#include "validate/check.h"
#include "validate/validate_command.h"

namespace {

constexpr std::uint32_t DefaultSeed = 20060618;

const char* const Usage =
    "usage: mvxhost info MODULE\n"
    "       mvxhost run MODULE [--record FILE] [--set NAME=VALUE]... [--steps N]\n"
    "                          [--csv FILE|-] [--svg FILE] [--save FILE]\n"
    "                          [--action CODE:PARAM@STEP]...\n"
    "       mvxhost validate MODULE [--seed N]\n"
    "       mvxhost bench MODULE [--objects N]... [--rounds R]\n";

int validateCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("validate needs a module path");
    }
    std::uint32_t seed = DefaultSeed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size()) {
            seed = parseUnsigned("--seed", args[++i]);
        } else {
            throw UsageError("unknown option for validate: " + args[i]);
        }
    }
    return validate::runValidate(args[0], seed);
}

} // namespace

int main(int argc, char** argv) {
    host::installCrashRecovery(&validate::Suite::reportFatal);
    if (argc < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "validate") {
            return validateCommand(args);
        }
        if (command == "info") {
            if (args.size() != 1) {
                throw UsageError("info takes one module path");
            }
            return info::runInfo(args[0]);
        }
        if (command == "run") {
            return run::runRun(args);
        }
        if (command == "bench") {
            return bench::runBench(args);
        }
        if (command == "--help" || command == "help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        throw UsageError("unknown command: " + command);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "mvxhost: error: %s\n", error.what());
        return 2;
    }
}
