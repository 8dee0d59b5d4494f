// The storage of the module's instance handle.
#include "services/module_instance.h"

namespace orvant {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): see the declaration.
HINSTANCE ModuleInstance = nullptr;

} // namespace orvant
