#pragma once
// One check and the suite that runs and prints them.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "hex_text.h"

namespace validate {

std::string describe(std::int32_t value);
std::string describe(std::uint32_t value);
std::string describe(std::int64_t value);
std::string describe(long value);
std::string describe(const void* value);
std::string describe(const std::string& value);
std::string describe(const char* value);

// One check: collects what went wrong; the first few details are printed.
class Check {
public:
    void fail(const std::string& detail);
    bool expect(bool condition, const std::string& detail) {
        if (!condition) {
            fail(detail);
        }
        return condition;
    }
    template <typename A, typename B>
    bool equal(const std::string& what, const A& actual, const B& expected) {
        if (actual == expected) {
            return true;
        }
        fail(what + " is " + describe(actual) + ", expected " + describe(expected));
        return false;
    }
    // A fault of the call itself (crash, unbalanced stack) goes before the rest.
    void failFirst(const std::string& detail);
    bool passed() const { return failures_ == 0; }
    int failures() const { return failures_; }
    const std::string& details() const { return details_; }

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
    void run(const std::string& name, const Body& body);
    int passed() const { return passed_; }
    int failed() const { return failed_; }
    void printSummary() const;

    // For the fatal-fault handler: the check that was running.
    static void reportFatal(std::uint32_t exceptionCode);

private:
    int passed_ = 0;
    int failed_ = 0;
    std::string current_;
};

} // namespace validate
