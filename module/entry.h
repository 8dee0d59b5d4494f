#pragma once

// The entry routine that the system loader calls.

#include "services/windows_api.h"

// Stores the instance handle at process attach; returns 1 for every notification and does
// nothing else: no allocation, no resource loaded, nothing released at detach.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
