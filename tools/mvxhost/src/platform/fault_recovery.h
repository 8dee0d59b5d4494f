#pragma once
// Recovering from a fault inside a call into the module, on either platform: a bad read or write,
// an illegal instruction or a division by zero reaches the filter with the code Windows gives it,
// on either side.

#include <cstdint>

namespace orvant::mvxhost::platform {

constexpr std::uint32_t ExceptionAccessViolation = 0xC0000005;
constexpr std::uint32_t ExceptionIllegalInstruction = 0xC000001D;
constexpr std::uint32_t ExceptionIntegerDivideByZero = 0xC0000094;
constexpr std::uint32_t ExceptionIntegerOverflow = 0xC0000095;
constexpr std::uint32_t ExceptionBreakpoint = 0x80000003;
constexpr std::uint32_t ExceptionStackOverflow = 0xC00000FD;

// The registers a recovered fault resumes with.
struct ResumePoint {
    std::uint32_t esp = 0;
    std::uint32_t ebp = 0;
    std::uint32_t eip = 0;
};

// Decides a fault at instruction `address`: true resumes at `resume`; false ends the process
// with exit code 1 after `FatalReport`.
using FaultFilter = bool (*)(std::uint32_t exceptionCode, std::uint32_t address,
                             ResumePoint& resume);
using FatalReport = void (*)(std::uint32_t exceptionCode);

void InstallFaultFilter(FaultFilter filter, FatalReport onFatal);

} // namespace orvant::mvxhost::platform
