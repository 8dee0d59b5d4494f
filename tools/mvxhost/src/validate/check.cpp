// Checks, suites and the lines they print.
#include "validate/check.h"

#include "host/call_probe.h"

#include <cstdio>

namespace validate {
namespace {

constexpr int PrintedDetails = 3;
Suite* runningSuite = nullptr;

} // namespace

std::string Describe(std::int32_t value) {
    return std::to_string(value);
}

std::string Describe(std::uint32_t value) {
    return value < 0x10000 ? std::to_string(value)
                           : std::to_string(value) + " (" + Hex(value) + ")";
}

std::string Describe(std::int64_t value) {
    return std::to_string(value);
}

std::string Describe(long value) {
    return std::to_string(value);
}

std::string Describe(const void* value) {
    return value == nullptr
               ? std::string("null")
               : Hex(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(value)));
}

std::string Describe(const std::string& value) {
    return "\"" + value + "\"";
}

std::string Describe(const char* value) {
    return value == nullptr ? std::string("null") : Describe(std::string(value));
}

void Check::Fail(const std::string& detail) {
    if (failures_ < PrintedDetails) {
        details_ += (details_.empty() ? "" : "; ") + detail;
    } else if (failures_ == PrintedDetails) {
        details_ += "; ...";
    }
    ++failures_;
}

void Check::FailFirst(const std::string& detail) {
    details_ = details_.empty() ? detail : detail + "; " + details_;
    ++failures_;
}

Suite::Suite() {
    runningSuite = this;
}

void Suite::Run(const std::string& name, const Body& body) {
    current_ = name;
    const int faultsBefore = host::CallFaultCount();
    Check check;
    body(check);
    const int faults = host::CallFaultCount() - faultsBefore;
    if (faults > 0) {
        std::string text =
            host::DescribeFault(host::CallFaultAt(faultsBefore), host::FaultTelling::ArgumentWords);
        if (faults > 1) {
            text += " (and " + std::to_string(faults - 1) + " more faulty calls)";
        }
        check.FailFirst(text);
    }
    if (check.Passed()) {
        ++passed_;
        std::printf("ok  %s\n", name.c_str());
    } else {
        ++failed_;
        std::printf("FAIL %s: %s\n", name.c_str(), check.Details().c_str());
    }
    std::fflush(stdout);
    current_.clear();
}

void Suite::PrintSummary() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
}

void Suite::ReportFatal(std::uint32_t exceptionCode) {
    if (runningSuite == nullptr) {
        std::fprintf(stderr, "mvxhost: fatal exception %s\n", Hex(exceptionCode).c_str());
        return;
    }
    std::printf("FAIL %s: the host itself faulted (exception %s)\n",
                runningSuite->current_.empty() ? "validate" : runningSuite->current_.c_str(),
                Hex(exceptionCode).c_str());
    std::printf("%d passed, %d failed\n", runningSuite->passed_, runningSuite->failed_ + 1);
    std::fflush(stdout);
}

} // namespace validate
