// The entry routine: it keeps the module's instance handle, and nothing else.
#include "module/entry.h"

#include "services/module_instance.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        orvant::ModuleInstance = instance;
    }
    return TRUE;
}
