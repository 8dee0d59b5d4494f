#pragma once
// One check and the suite that runs and prints them.

#include "text/hex_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace validate {

std::string Describe(std::int32_t value);
std::string Describe(std::uint32_t value);
std::string Describe(std::int64_t value);
std::string Describe(long value);
std::string Describe(const void* value);
std::string Describe(const std::string& value);
std::string Describe(const char* value);

// One check: collects what went wrong; the first few details are printed.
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

private:
    int failures_ = 0;
    std::string details_;
};

// Runs checks, prints one line each (`ok  name` / `FAIL name: detail`) and
// the closing `N passed, N failed`. A check also fails when a call into the
// module during it crashed or left the stack unbalanced.
class Suite {
public:
    using Body = std::function<void(Check&)>;

    Suite();
    void Run(const std::string& name, const Body& body);
    int Passed() const { return passed_; }
    int Failed() const { return failed_; }
    void PrintSummary() const;

    // For the fatal-fault handler: the check that was running.
    static void ReportFatal(std::uint32_t exceptionCode);

private:
    int passed_ = 0;
    int failed_ = 0;
    std::string current_;
};

} // namespace validate
