// Starting a runtime movement of the session's definition, as the host does for a new object.
#include "session/hosted_movement.h"

#include "usage_error.h"

namespace session {

HostedMovement::HostedMovement(const MovementSession& session)
    : movement(host::RuntimeMovement(session.definition().createRunMvt())) {
    session.requireNoFaults();
    if (!movement) {
        throw UsageError("CreateRunMvt gave no runtime movement");
    }
    movement->initialize(session.definition().object(), object.record());
}

} // namespace session
