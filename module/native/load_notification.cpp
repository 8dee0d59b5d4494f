// Natively no system loader calls the entry routine, so the library does it when it is loaded.
#include "module/entry.h"

namespace {

__attribute__((constructor)) void NotifyProcessAttach() {
    DllMain(NativeModuleHandle(), DLL_PROCESS_ATTACH, nullptr);
}

} // namespace
