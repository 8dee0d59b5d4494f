#pragma once

// One object in play on the page: the host's record of it, the host routines it reaches, and
// the runtime movement that moves it.

#include "host_interface/host_object.h"
#include "host_interface/host_routines.h"
#include "web/wasm_exports/runtime_state.h"

namespace orvant {
class RunMvtBase;
}

namespace web {

// The host's record points at the routines beside it.
struct PreviewObject {
    orvant::HostObject object{};
    orvant::HostRoutines routines{};
    orvant::RunMvtBase* movement{};
    RuntimeState initial;     // the record Initialize left: what a reset brings back
    bool placed = false;      // a Move has placed the object
    double placedAngle = 0.0; // radians: the angle the last Move placed it at
};

// A zeroed object whose routines take what the movement reports (the page reads the record
// instead); null when memory is exhausted. Owned by the caller, released with DestroyPreviewObject.
PreviewObject* CreatePreviewObject();

// Deletes the runtime movement, if any, then the object.
void DestroyPreviewObject(PreviewObject* preview);

} // namespace web
