// Faults on Linux (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP) handed to the fault filter with
// the code Windows gives them, and resumed where the filter says.
#include "platform/fault_recovery.h"

#include <cstdio>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

namespace orvant::mvxhost::platform {
namespace {

// Windows' codes for the x87 exceptions, which fault_recovery.h does not name.
constexpr std::uint32_t ExceptionFloatDivideByZero = 0xC000008E;
constexpr std::uint32_t ExceptionFloatInexactResult = 0xC000008F;
constexpr std::uint32_t ExceptionFloatInvalidOperation = 0xC0000090;
constexpr std::uint32_t ExceptionFloatOverflow = 0xC0000091;
constexpr std::uint32_t ExceptionFloatUnderflow = 0xC0000093;
constexpr std::uint32_t ExceptionArrayBoundsExceeded = 0xC000008C;

constexpr int HandledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP};

FaultFilter currentFilter = nullptr;
FatalReport currentFatal = nullptr;

// A stack of the handler's own: the fault may come with a broken stack pointer.
alignas(16) unsigned char handlerStack[64 * 1024];

std::uint32_t ExceptionCode(int signal, const siginfo_t* info) {
    switch (signal) {
    case SIGILL:
        return ExceptionIllegalInstruction;
    case SIGTRAP:
        return ExceptionBreakpoint;
    case SIGFPE:
        switch (info->si_code) {
        case FPE_INTDIV:
            return ExceptionIntegerDivideByZero;
        case FPE_INTOVF:
            return ExceptionIntegerOverflow;
        case FPE_FLTDIV:
            return ExceptionFloatDivideByZero;
        case FPE_FLTOVF:
            return ExceptionFloatOverflow;
        case FPE_FLTUND:
            return ExceptionFloatUnderflow;
        case FPE_FLTRES:
            return ExceptionFloatInexactResult;
        case FPE_FLTSUB:
            return ExceptionArrayBoundsExceeded;
        default:
            return ExceptionFloatInvalidOperation;
        }
    default: // SIGSEGV, SIGBUS
        return ExceptionAccessViolation;
    }
}

void OnFault(int signal, siginfo_t* info, void* context) {
    greg_t* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const std::uint32_t code = ExceptionCode(signal, info);
    auto address = static_cast<std::uint32_t>(registers[REG_EIP]);
    if (signal == SIGTRAP && info->si_code == SI_KERNEL) {
        --address; // int3 has run already; Windows names the int3 itself
    }
    ResumePoint resume;
    if (currentFilter != nullptr && currentFilter(code, address, resume)) {
        registers[REG_ESP] = static_cast<greg_t>(resume.esp);
        registers[REG_EBP] = static_cast<greg_t>(resume.ebp);
        registers[REG_EIP] = static_cast<greg_t>(resume.eip);
        return; // sigreturn restores these registers and the signal mask
    }
    if (currentFatal != nullptr) {
        currentFatal(code);
    }
    std::fflush(stdout);
    _exit(1);
}

} // namespace

void InstallFaultFilter(FaultFilter filter, FatalReport onFatal) {
    currentFilter = filter;
    currentFatal = onFatal;
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = &OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : HandledSignals) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace orvant::mvxhost::platform
