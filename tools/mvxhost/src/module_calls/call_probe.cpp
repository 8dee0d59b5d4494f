// The call probe: the assembly that calls the module, and the faults it records.
#include "module_calls/call_probe.h"

#include "platform/fault_recovery.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

// The probe's symbols are named in the assembly itself, the same on Windows (which would prefix
// C names with '_') and on Linux (which would not).
extern "C" {
// Pushes the words from last to first, so words[0] lies on top as the first argument. EAX comes
// back untouched as the result. The delta is the stack pointer after the call minus the one before
// the pushes: with two words pushed, a callee that pops both gives 0, one that pops none gives -8,
// and one that pops three gives 4.
std::uint32_t MvxCallProbe(const void* function, void* self, const std::uint32_t* words,
                           std::uint32_t count, std::int32_t* stackDelta) asm("mvx_call_probe");
// Never called directly: the fault handler sets it as the next instruction. It stores a delta of 0
// and returns 0 through the probe's own frame, so Invoke sees an ordinary return.
void MvxProbeResume() asm("mvx_probe_resume");
// Taken after EBX, ESI and EDI are pushed, so the resume path can pop the caller's registers from
// exactly this stack. There is one pair, which describes the latest probe call.
std::uint32_t mvxProbeSavedEsp asm("mvx_probe_saved_esp") = 0;
std::uint32_t mvxProbeSavedEbp asm("mvx_probe_saved_ebp") = 0;
}

// The probe keeps its own stack pointer before pushing and compares it after
// the call; on a fault the handler resumes at mvx_probe_resume with that stack.
asm(R"(
    .text
    .globl mvx_call_probe
mvx_call_probe:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl %esp, %ebx
    movl %ebx, mvx_probe_saved_esp
    movl %ebp, mvx_probe_saved_ebp
    movl 16(%ebp), %esi
    movl 20(%ebp), %eax
1:
    testl %eax, %eax
    jz 2f
    decl %eax
    pushl (%esi,%eax,4)
    jmp 1b
2:
    movl 12(%ebp), %ecx
    call *8(%ebp)
    movl %esp, %ecx
    subl %ebx, %ecx
    movl %ebx, %esp
    movl 24(%ebp), %edx
    movl %ecx, (%edx)
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret

    .globl mvx_probe_resume
mvx_probe_resume:
    movl 24(%ebp), %edx
    movl $0, (%edx)
    xorl %eax, %eax
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");

namespace orvant::mvxhost::module_calls {
namespace {

// Volatile because the fault handler sets these in the middle of the call and Invoke must read
// them afresh afterwards.
volatile bool probeActive = false;
volatile bool probeCrashed = false;
volatile std::uint32_t probeExceptionCode = 0;
volatile std::uint32_t probeFaultAddress = 0;

// Made on first use and never cleared, so the list grows for the life of the process and callers
// compare counts.
std::vector<CallFault>& Faults() {
    static std::vector<CallFault> list;
    return list;
}

// A fault during a probed call resumes at the probe's exit with its saved stack; any other
// fault is fatal.
bool ProbeFault(std::uint32_t code, std::uint32_t address, platform::ResumePoint& resume) {
    // Outside a probed call the saved stack is stale, so the fault is declined.
    if (!probeActive) {
        return false;
    }
    // Cleared first, so a further fault before the next Invoke is not sent back to this frame.
    probeActive = false;
    probeCrashed = true;
    probeExceptionCode = code;
    probeFaultAddress = address;
    resume.esp = mvxProbeSavedEsp;
    resume.ebp = mvxProbeSavedEbp;
    resume.eip = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&MvxProbeResume));
    return true;
}

// A balanced call that returns leaves no entry. The entry keeps the table and name pointers, not
// copies, so both strings must outlive the list.
void Record(const char* table, const char* name, int position, int expectedWords,
            const CallOutcome& outcome) {
    (void)expectedWords;
    if (outcome.crashed || outcome.stackDelta != 0) {
        Faults().push_back(CallFault{table, name, position, outcome});
    }
}

} // namespace

// Reports the outcome but records nothing; CallOperation and CallExport do that. After a crash the
// result and the delta are both 0, so `crashed` has to be checked first.
CallOutcome Invoke(const void* function, void* self, const std::uint32_t* words,
                   std::uint32_t count) {
    CallOutcome outcome;
    probeCrashed = false;
    probeActive = true;
    outcome.result = MvxCallProbe(function, self, words, count, &outcome.stackDelta);
    probeActive = false;
    if (probeCrashed) {
        outcome.crashed = true;
        outcome.exceptionCode = probeExceptionCode;
        outcome.faultAddress = probeFaultAddress;
        outcome.result = 0;
    }
    return outcome;
}

std::uint32_t CallOperation(void* object, const contract::Operation& operation,
                            std::initializer_list<std::uint32_t> words) {
    // A wrong word count is the host's own mistake. It ends the process here, since otherwise it
    // would show up as a stack imbalance blamed on the module.
    if (static_cast<int>(words.size()) != operation.argumentWords) {
        std::fprintf(stderr, "mvxhost: internal error: %s %s called with %u words\n",
                     operation.table, operation.name, static_cast<unsigned>(words.size()));
        std::exit(3);
    }
    // Reading the table of a null object would fault outside the probe, where no recovery applies.
    // It is recorded as an access violation instead, with fault address 0.
    if (object == nullptr) {
        CallOutcome outcome;
        outcome.crashed = true;
        outcome.exceptionCode = platform::ExceptionAccessViolation;
        Record(operation.table, operation.name, operation.position, operation.argumentWords,
               outcome);
        return 0;
    }
    const void* const* table = *static_cast<const void* const* const*>(object);
    // Positions count from 1, so position 1 is table[0].
    const void* function = table[operation.position - 1];
    const CallOutcome outcome =
        Invoke(function, object, words.begin(), static_cast<std::uint32_t>(words.size()));
    Record(operation.table, operation.name, operation.position, operation.argumentWords, outcome);
    return outcome.result;
}

std::uint32_t CallExport(const void* function, const char* name, int argumentWords,
                         std::initializer_list<std::uint32_t> words) {
    const CallOutcome outcome =
        Invoke(function, nullptr, words.begin(), static_cast<std::uint32_t>(words.size()));
    // Position 0 marks an export, and DescribeFault then leaves the position out.
    Record("exports", name, 0, argumentWords, outcome);
    return outcome.result;
}

std::string CrashText(const CallOutcome& outcome) {
    // The longer form takes 44 characters and the terminator, so it fits.
    char text[64];
    if (outcome.faultAddress != 0) {
        std::snprintf(text, sizeof text, "crashed (exception 0x%08X at 0x%08X)",
                      static_cast<unsigned>(outcome.exceptionCode),
                      static_cast<unsigned>(outcome.faultAddress));
    } else {
        std::snprintf(text, sizeof text, "crashed (exception 0x%08X)",
                      static_cast<unsigned>(outcome.exceptionCode));
    }
    return text;
}

std::string DescribeFault(const CallFault& fault, FaultTelling telling) {
    std::string where = std::string(fault.table) + " " + fault.operation;
    if (telling == FaultTelling::PositionAndBytes && fault.position > 0) {
        where += " (position " + std::to_string(fault.position) + ")";
    }
    if (fault.outcome.crashed) {
        return where + " " + CrashText(fault.outcome);
    }
    if (telling == FaultTelling::PositionAndBytes) {
        return where + " left the stack " + std::to_string(fault.outcome.stackDelta) + " bytes off";
    }
    // A delta of 4 reads as 1 word too many; -8 reads as 2 words left on the stack.
    const std::int32_t words = fault.outcome.stackDelta / 4;
    return where + (words > 0 ? " popped " + std::to_string(words) + " argument words too many"
                              : " left " + std::to_string(-words) + " argument words on the stack");
}

int CallFaultCount() {
    return static_cast<int>(Faults().size());
}

// The index must be below CallFaultCount(). A fault recorded later may move the list and
// invalidate the reference.
const CallFault& CallFaultAt(int index) {
    return Faults()[static_cast<std::size_t>(index)];
}

// Must run before the first probed call, as ProbeFault is reached only through this filter.
void InstallCrashRecovery(void (*onFatal)(std::uint32_t exceptionCode)) {
    platform::InstallFaultFilter(&ProbeFault, onFatal);
}

} // namespace orvant::mvxhost::module_calls
