// A page's object in play: its host record and routines, made and destroyed with its movement.
#include "web/wasm_exports/preview_object.h"

#include "runtime/run_mvt_base.h"

#include <cstdint>
#include <new>

namespace web {

namespace {

std::int32_t ReportMotion(orvant::HostObject* /*object*/, std::int32_t /*moving*/) {
    return 0;
}

std::int32_t CompleteStep(orvant::HostObject* /*object*/) {
    return 0;
}

} // namespace

PreviewObject* CreatePreviewObject() {
    auto* preview = new (std::nothrow) PreviewObject();
    if (preview == nullptr) {
        return nullptr;
    }
    preview->routines.ReportMotion = ReportMotion;
    preview->routines.CompleteStep = CompleteStep;
    preview->object.routines = &preview->routines;
    return preview;
}

void DestroyPreviewObject(PreviewObject* preview) {
    if (preview == nullptr) {
        return;
    }
    if (preview->movement != nullptr) {
        preview->movement->Delete();
    }
    delete preview;
}

} // namespace web
