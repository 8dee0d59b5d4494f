// The module's own instance handle: set once by the entry routine at process attach, never
// cleared. It is the module's only mutable global.
#ifndef ORVANT_MODULE_MODULE_INSTANCE_H
#define ORVANT_MODULE_MODULE_INSTANCE_H

#include "module/windows_api.h"

namespace orvant {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one that may exist.
extern HINSTANCE ModuleInstance;

} // namespace orvant

#endif
