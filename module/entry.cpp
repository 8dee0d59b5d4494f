#include "module/entry.h"

#include "module/module_instance.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        orvant::ModuleInstance = instance;
    }
    return TRUE;
}
