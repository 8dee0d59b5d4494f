// A fault inside the module reaches the process's top-level exception filter.
#include "platform/fault_recovery.h"

#include <cstdio>
#include <windows.h>

namespace orvant::mvxhost::platform {
namespace {

// The system passes the filter no pointer of ours, so both callbacks are kept here; either may be
// null.
FaultFilter faultFilter = nullptr;
FatalReport fatalReport = nullptr;

LONG WINAPI TopLevelFilter(EXCEPTION_POINTERS* info) {
    const std::uint32_t code = info->ExceptionRecord->ExceptionCode;
    const auto address = static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(info->ExceptionRecord->ExceptionAddress));
    ResumePoint resume;
    if (faultFilter != nullptr && faultFilter(code, address, resume)) {
        // Continuing execution reloads the thread from this record, so it goes on at the resume
        // point with that stack; the other registers keep their values from the fault.
        info->ContextRecord->Esp = resume.esp;
        info->ContextRecord->Ebp = resume.ebp;
        info->ContextRecord->Eip = resume.eip;
        return EXCEPTION_CONTINUE_EXECUTION;
    }
    if (fatalReport != nullptr) {
        fatalReport(code);
    }
    // ExitProcess does not go through the C runtime's exit, so buffered output is written first.
    std::fflush(stdout);
    ExitProcess(1);
}

} // namespace

void InstallFaultFilter(FaultFilter filter, FatalReport onFatal) {
    faultFilter = filter;
    fatalReport = onFatal;
    SetUnhandledExceptionFilter(&TopLevelFilter);
}

} // namespace orvant::mvxhost::platform
