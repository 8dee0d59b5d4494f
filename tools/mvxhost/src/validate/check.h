#pragma once
// One check, and the suite that chooses, runs, prints and records them.

#include "text/hex_text.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace orvant::mvxhost::validate {

std::string Describe(std::int32_t value);
std::string Describe(std::uint32_t value);
std::string Describe(std::int64_t value);
std::string Describe(long value);
std::string Describe(const void* value);
std::string Describe(const std::string& value);
std::string Describe(const char* value);

// One check: collects what went wrong; the first few details are printed, all of them (up to a
// bound) go to a report.
class Check {
public:
    void Fail(const std::string& detail);
    bool Expect(bool condition, const std::string& detail) {
        if (!condition) {
            Fail(detail);
        }
        return condition;
    }
    template <typename A, typename B>
    bool Equal(const std::string& what, const A& actual, const B& expected) {
        if (actual == expected) {
            return true;
        }
        Fail(what + " is " + Describe(actual) + ", expected " + Describe(expected));
        return false;
    }
    // A fault of the call itself (crash, unbalanced stack) goes before the rest.
    void FailFirst(const std::string& detail);
    bool Passed() const { return failures_ == 0; }
    int Failures() const { return failures_; }
    const std::string& Details() const { return details_; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    int failures_ = 0;
    std::string details_;
    std::vector<std::string> lines_;
};

// The levels of the suite: 1 is a quick look, 5 exhaustive; higher levels run more random cases
// and longer runs.
inline constexpr int MinimumLevel = 1;
inline constexpr int MaximumLevel = 5;
inline constexpr int DefaultLevel = 3;

// What `mvxhost validate` was asked for.
struct Selection {
    std::string modulePath;
    int level = DefaultLevel;
    std::uint32_t seed = 0;
    // The suites named by --suite; empty: contract, and circular where the catalogue offers it.
    std::vector<std::string> suites;
    // Shell-like patterns (`*` any text, `?` one character) matched against a whole
    // "SUITE/NAME": a check runs when it matches some --only (or there is none) and no --skip.
    std::vector<std::string> only;
    std::vector<std::string> skip;
    bool list = false;
};

bool MatchesPattern(const std::string& pattern, const std::string& text);

// What one check did, for the reports.
struct CheckRecord {
    std::string suite;
    std::string name;
    bool passed = false;
    double seconds = 0;
    std::vector<std::string> failures;
    std::string replay; // a random check's command line that replays it alone, when it failed
};

// Runs the chosen checks, prints one line each (`ok  name` / `FAIL name: detail`) and the
// closing `N passed, N failed`. A check also fails when a call into the module during it crashed
// or left the stack unbalanced. With --list it prints "SUITE/NAME" for each chosen check instead
// and runs none.
class Suite {
public:
    using Body = std::function<void(Check&)>;
    // A random check draws its cases from its own generator, seeded from --seed and its name, so
    // that the line it prints on failure replays it alone.
    using RandomBody = std::function<void(Check&, std::mt19937&)>;

    explicit Suite(const Selection& selection);
    // The checks that follow belong to `name`; `about` is the header line's text.
    void Begin(const std::string& name, const std::string& about);
    void Run(const std::string& name, const Body& body);
    void RunRandom(const std::string& name, const RandomBody& body);
    // The same with a generator seeded with --seed plus `offset` alone, for the circular suite's
    // random checks, whose failures read as they always have.
    void RunRandom(const std::string& name, std::uint32_t offset, const RandomBody& body);
    // A count of random cases or steps given at the default level, at the chosen level.
    int Scaled(int atDefaultLevel) const;
    int Level() const { return selection_.level; }
    // Whether the checks are only listed, so that what a check sets up may be skipped too.
    bool Listing() const { return selection_.list; }

    int Passed() const { return passed_; }
    int Failed() const { return failed_; }
    const std::vector<CheckRecord>& Records() const { return records_; }
    void PrintSummary() const;

    // For the fatal-fault handler: the check that was running.
    static void ReportFatal(std::uint32_t exceptionCode);

private:
    bool Chosen(const std::string& id) const;
    void Execute(const std::string& name, const std::function<void(Check&)>& body,
                 const std::string& replay);
    void RunSeeded(const std::string& name, std::mt19937 random, const RandomBody& body);
    std::string ReplayLine(const std::string& id) const;

    Selection selection_;
    std::string suiteName_;
    std::string header_; // the suite's line, until its first check prints it
    int passed_ = 0;
    int failed_ = 0;
    int listed_ = 0;
    std::string current_;
    std::vector<CheckRecord> records_;
};

} // namespace orvant::mvxhost::validate
