#pragma once

// A fuzz target's verdict on one input: a broken invariant prints what broke and aborts, which
// libFuzzer reports as a crash and saves the input for replay.

#include <cstdio>
#include <cstdlib>

namespace orvant::fuzz {

// `operation`, when given, names what was being done.
inline void Require(bool holds, const char* invariant, const char* operation = nullptr) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s%s%s\n", invariant,
                     operation != nullptr ? ", in " : "", operation != nullptr ? operation : "");
        std::abort();
    }
}

} // namespace orvant::fuzz
