/*
 * Maps each control of the host to the contract's description of the runtime movement operation
 * behind it, handed back by reference.
 */
#pragma once
// The runtime movement's operation that each of the host's controls calls.

#include "contract/run_mvt_base.h"
#include "scenario/control.h"

namespace orvant::mvxhost::session {

inline const contract::Operation& ControlOperation(scenario::Control control) {
    namespace run = contract::run;
    switch (control) {
    case scenario::Control::Stop:
        return run::Stop;
    case scenario::Control::Start:
        return run::Start;
    case scenario::Control::Reverse:
        return run::Reverse;
    case scenario::Control::Reset:
        return run::Reset;
    case scenario::Control::SetSpeed:
        return run::SetSpeed;
    case scenario::Control::GetSpeed:
        return run::GetSpeed;
    case scenario::Control::SetPosition:
        return run::SetPosition;
    case scenario::Control::SetXPosition:
        return run::SetXPosition;
    case scenario::Control::SetYPosition:
        break;
    }
    // SetYPosition leaves the switch to arrive here, which gives the function a result on every
    // path. A new control without a case of its own would also end up as SetYPosition.
    return run::SetYPosition;
}

} // namespace orvant::mvxhost::session
