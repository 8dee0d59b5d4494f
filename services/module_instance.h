#pragma once

// The module's own instance handle: set once by the entry routine at process attach, never
// cleared. It is the module's only mutable global, kept beneath all that use it: the entry
// routine writes it; the catalogue and the definition read it.

#include "services/windows_api.h"

namespace orvant {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the one that may exist.
extern HINSTANCE ModuleInstance;

} // namespace orvant
