// Starting a runtime movement of the session's definition, as the host does for a new object.
#include "session/hosted_movement.h"

#include "failure.h"

namespace orvant::mvxhost::session {

HostedMovement::HostedMovement(const MovementSession& session)
    : movement(module_calls::RuntimeMovement(session.Definition().CreateRunMvt())) {
    session.RequireNoFaults();
    if (!movement) {
        throw Failure("CreateRunMvt gave no runtime movement");
    }
    movement->Initialize(session.Definition().Object(), object.Record());
}

} // namespace orvant::mvxhost::session
