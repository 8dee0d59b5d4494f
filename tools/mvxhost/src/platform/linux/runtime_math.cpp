// The C runtime's cosine and sine on Linux: the very wrappers the module's cos and sin imports
// are bound to, so that the benchmark's floor pays what the module pays.
#include "platform/runtime_math.h"

#include "platform/linux/pe_image.h"

namespace orvant::mvxhost::platform {

RuntimeMath ModuleRuntimeMath() {
    return mapped::ImportedMath();
}

} // namespace orvant::mvxhost::platform
