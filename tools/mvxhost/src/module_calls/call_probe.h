#pragma once
// Calling into the module by position, with the stack and faults checked on every call. Every call
// goes through one probe that pushes the argument words, puts `this` in ECX (thiscall; harmless for
// stdcall), and measures how far the stack moved: a callee that pops the wrong number of words
// would break the real host. A fault inside the call is caught and reported instead of ending the
// process.

#include "contract/operation.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace orvant::mvxhost::module_calls {

struct CallOutcome {
    std::uint32_t result = 0;
    std::int32_t stackDelta = 0; // bytes left on (negative) or over-popped (positive)
    bool crashed = false;
    std::uint32_t exceptionCode = 0;
    std::uint32_t faultAddress = 0; // the faulting instruction; 0 for a call on a null object
};

CallOutcome Invoke(const void* function, void* self, const std::uint32_t* words,
                   std::uint32_t count);

// Records any fault (stack imbalance, crash) under the operation's name.
std::uint32_t CallOperation(void* object, const contract::Operation& operation,
                            std::initializer_list<std::uint32_t> words);
std::uint32_t CallExport(const void* function, const char* name, int argumentWords,
                         std::initializer_list<std::uint32_t> words);

// Faults seen so far, oldest first; checks compare counts before and after.
struct CallFault {
    const char* table{};
    const char* operation{};
    int position{};
    CallOutcome outcome;
};
int CallFaultCount();
// "crashed (exception 0xC0000005 at 0x10001234)": the code Windows gives the fault and the
// instruction that made it, the same words on every host.
std::string CrashText(const CallOutcome& outcome);
const CallFault& CallFaultAt(int index);
// How a fault is told: validate counts the argument words a callee got wrong; the commands name
// the operation's position and count the stack's bytes.
enum class FaultTelling { ArgumentWords, PositionAndBytes };
std::string DescribeFault(const CallFault& fault, FaultTelling telling);

// Installs the top-level handler that turns a fault inside a probed call into
// a reported crash. Faults elsewhere print `onFatal()` and exit with 1.
void InstallCrashRecovery(void (*onFatal)(std::uint32_t exceptionCode));

inline std::uint32_t Word(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
inline std::uint32_t Word(std::uint32_t value) {
    return value;
}
inline std::uint32_t Word(const void* pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

template <typename T>
T* Pointer(std::uint32_t word) {
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(word));
}

} // namespace orvant::mvxhost::module_calls
