// The definition's factory of runtime movements, kept with the runtime it creates.
#include "definition/circular_mvt.h"
#include "runtime/circular_run_mvt.h"

namespace orvant {

// Unbound and stopped until the host calls Initialize; null when memory is exhausted.
RunMvtBase* CircularMvt::CreateRunMvt() const {
    return new CircularRunMvt();
}

} // namespace orvant
