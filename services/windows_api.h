#pragma once

// The Windows types and the two user-interface services the module uses. The real module takes
// them from the system; the native build gets a small stand-in of our own with the same behaviour.

#if defined(_WIN32)
#include <windows.h>
#else
#include "services/native/windows_stand_in.h"
#endif
