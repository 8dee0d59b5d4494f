/*
 * Holds the storage for the instance handle that DllMain fills in.
 */
#include "module/module_instance.h"

namespace orvant {

HINSTANCE ModuleInstance = nullptr;

} // namespace orvant
