#pragma once
// mvxhost's one way to report an error: a Failure, the words of the refusal and the exit status
// they end the command with. A call that cannot go on throws it, and main alone catches it and
// prints it; an operation whose caller may carry on (loading a module, reading its version
// block) answers a Refusal, holding the Failure it would be. The module's calls never throw:
// the probe catches what the module does (module_calls/call_probe.h).

#include <optional>
#include <stdexcept>
#include <string>

// A bad command line or input file, or an output that cannot be written.
inline constexpr int ExitBadInput = 2;

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message, int exitStatus = ExitBadInput)
        : std::runtime_error(message), exitStatus_(exitStatus) {}

    int ExitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
};

// No value when the operation did what it was asked; else why not.
using Refusal = std::optional<Failure>;
