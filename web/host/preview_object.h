// One object in play on the page: the host's record of it, the host routines it reaches, and
// the runtime movement that moves it.
#ifndef ORVANT_WEB_HOST_PREVIEW_OBJECT_H
#define ORVANT_WEB_HOST_PREVIEW_OBJECT_H

#include "host/host_object.h"
#include "host/host_routines.h"

#include <cstdint>

namespace orvant {
class RunMvtBase;
}

namespace web {

// Standard layout, the HostObject first: the routines find their PreviewObject from it.
struct PreviewObject {
    orvant::HostObject object;
    orvant::HostRoutines routines;
    orvant::RunMvtBase* movement;
    std::int32_t reportedMoving;  // the last ReportMotion's flag
    std::uint32_t completedSteps; // CompleteStep calls so far
};

// A zeroed object whose routines record what the movement reports; null when memory is
// exhausted. Owned by the caller, released with DestroyPreviewObject.
PreviewObject* CreatePreviewObject();

// Deletes the runtime movement, if any, then the object.
void DestroyPreviewObject(PreviewObject* preview);

} // namespace web

#endif
