// The page's side of a runtime movement, as the host's game loop uses one: made by the
// definition, initialised for one object, stepped, steered by the control operations and the
// action codes. The readers give the page what its readout and its trail need.
#include "definition/circular_mvt.h"
#include "runtime/circular_run_mvt.h"
#include "web/wasm_exports/preview_object.h"
#include "web/wasm_exports/web_export.h"

#include <cstdint>

using orvant::MvtBase;
using web::PreviewObject;

namespace {

// Every runtime movement the page holds was made by a CircularMvt.
const orvant::CircularRunMvt& Movement(const PreviewObject* preview) {
    return *static_cast<const orvant::CircularRunMvt*>(preview->movement);
}

} // namespace

// A new object with a runtime movement from the definition, not yet initialised; null when
// memory is exhausted.
WEB_EXPORT(CreateRuntime) PreviewObject* CreateRuntime(const MvtBase* definition) {
    PreviewObject* preview = web::CreatePreviewObject();
    if (preview == nullptr) {
        return nullptr;
    }
    preview->movement = definition->CreateRunMvt();
    if (preview->movement == nullptr) {
        web::DestroyPreviewObject(preview);
        return nullptr;
    }
    return preview;
}

// A second object whose runtime movement carries on from exactly where this one stands, for the
// page to look ahead with the module's own steps; null when memory is exhausted.
WEB_EXPORT(CloneRuntime) PreviewObject* CloneRuntime(const PreviewObject* source) {
    const orvant::CircularRunMvt& from = Movement(source);
    PreviewObject* preview = CreateRuntime(from.definition);
    if (preview == nullptr) {
        return nullptr;
    }
    preview->object = source->object;
    preview->object.routines = &preview->routines;
    auto& to = *static_cast<orvant::CircularRunMvt*>(preview->movement);
    to.definition = from.definition;
    to.stopped = from.stopped;
    to.onCompletion = from.onCompletion;
    to.centreX = from.centreX;
    to.centreY = from.centreY;
    to.minSpiralRadius = from.minSpiralRadius;
    to.maxSpiralRadius = from.maxSpiralRadius;
    to.angularStep = from.angularStep;
    to.spiralStep = from.spiralStep;
    to.radius = from.radius;
    to.angle = from.angle;
    preview->initial = source->initial;
    preview->placed = source->placed;
    preview->placedAngle = source->placedAngle;
    return preview;
}

WEB_EXPORT(DeleteRuntime) void DeleteRuntime(PreviewObject* preview) {
    web::DestroyPreviewObject(preview);
}

// The definition must outlive the runtime movement.
WEB_EXPORT(InitializeRuntime)
void InitializeRuntime(PreviewObject* preview, const MvtBase* definition) {
    preview->movement->Initialize(definition, &preview->object);
    preview->initial = web::StateOf(Movement(preview));
}

WEB_EXPORT(Move) std::int32_t Move(PreviewObject* preview) {
    return preview->movement->Move(&preview->object);
}

WEB_EXPORT(SetPosition) void SetPosition(PreviewObject* preview, std::int32_t x, std::int32_t y) {
    preview->movement->SetPosition(&preview->object, x, y);
}

WEB_EXPORT(SetXPosition) void SetXPosition(PreviewObject* preview, std::int32_t x) {
    preview->movement->SetXPosition(&preview->object, x);
}

WEB_EXPORT(SetYPosition) void SetYPosition(PreviewObject* preview, std::int32_t y) {
    preview->movement->SetYPosition(&preview->object, y);
}

WEB_EXPORT(Stop) void Stop(PreviewObject* preview) {
    preview->movement->Stop(&preview->object, 0);
}

WEB_EXPORT(Start) void Start(PreviewObject* preview) {
    preview->movement->Start(&preview->object);
}

WEB_EXPORT(Reverse) void Reverse(PreviewObject* preview) {
    preview->movement->Reverse(&preview->object);
}

WEB_EXPORT(SetSpeed) void SetSpeed(PreviewObject* preview, std::int32_t speed) {
    preview->movement->SetSpeed(&preview->object, speed);
}

WEB_EXPORT(GetSpeed) std::int32_t GetSpeed(PreviewObject* preview) {
    return preview->movement->GetSpeed(&preview->object);
}

WEB_EXPORT(Action)
std::int32_t Action(PreviewObject* preview, std::int32_t code, std::int32_t parameter) {
    return preview->movement->Action(&preview->object, code, parameter);
}

// What the host's object record holds.
WEB_EXPORT(ObjectX) std::int32_t ObjectX(const PreviewObject* preview) {
    return preview->object.x;
}

WEB_EXPORT(ObjectY) std::int32_t ObjectY(const PreviewObject* preview) {
    return preview->object.y;
}

// The runtime movement's own record, in its units: for the readout, the picture and its
// markers, never written.
WEB_EXPORT(RuntimeStopped) std::int32_t RuntimeStopped(const PreviewObject* preview) {
    return Movement(preview).stopped != 0 ? 1 : 0;
}

WEB_EXPORT(RuntimeOnCompletion) std::int32_t RuntimeOnCompletion(const PreviewObject* preview) {
    return Movement(preview).onCompletion;
}

WEB_EXPORT(RuntimeCentreX) std::int32_t RuntimeCentreX(const PreviewObject* preview) {
    return Movement(preview).centreX;
}

WEB_EXPORT(RuntimeCentreY) std::int32_t RuntimeCentreY(const PreviewObject* preview) {
    return Movement(preview).centreY;
}

WEB_EXPORT(RuntimeMinSpiralRadius)
std::int32_t RuntimeMinSpiralRadius(const PreviewObject* preview) {
    return Movement(preview).minSpiralRadius;
}

WEB_EXPORT(RuntimeMaxSpiralRadius)
std::int32_t RuntimeMaxSpiralRadius(const PreviewObject* preview) {
    return Movement(preview).maxSpiralRadius;
}

WEB_EXPORT(RuntimeAngularStep) double RuntimeAngularStep(const PreviewObject* preview) {
    return Movement(preview).angularStep; // radians per step
}

WEB_EXPORT(RuntimeSpiralStep) double RuntimeSpiralStep(const PreviewObject* preview) {
    return Movement(preview).spiralStep; // pixels per step
}

WEB_EXPORT(RuntimeRadius) double RuntimeRadius(const PreviewObject* preview) {
    return Movement(preview).radius; // pixels
}

WEB_EXPORT(RuntimeAngle) double RuntimeAngle(const PreviewObject* preview) {
    return Movement(preview).angle; // radians
}
