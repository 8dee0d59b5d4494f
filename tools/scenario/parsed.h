#pragma once

// A value read from what an author typed, or the words of its refusal. The builds that compile
// this folder have no exceptions, so every parse answers with one of these.

#include <string>
#include <utility>

namespace scenario {

template <typename T>
struct Parsed {
    T value{};
    std::string problem; // empty when the text was taken

    bool Ok() const { return problem.empty(); }
};

template <typename T>
Parsed<T> Taken(T value) {
    Parsed<T> parsed;
    parsed.value = std::move(value);
    return parsed;
}

// A sink: the problem is moved into the result.
template <typename T>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Parsed<T> Refused(std::string problem) {
    Parsed<T> parsed;
    parsed.problem = std::move(problem);
    return parsed;
}

} // namespace scenario
