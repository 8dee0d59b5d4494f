// The picture's runtime movements, each with its own object.
#include "web/wasm_exports/picture_movement.h"

#include "definition/mvt_base.h"
#include "runtime/circular_run_mvt.h"

namespace web {

// Leaves preview_ either null or holding a non-null movement, so the other methods test preview_
// alone before they use both. `missing` is set but never cleared here: the caller starts it at
// false, and one flag can serve several constructions.
PictureMovement::PictureMovement(const orvant::MvtBase* definition, bool& missing)
    : preview_(CreatePreviewObject()) {
    if (preview_ != nullptr) {
        preview_->movement = definition->CreateRunMvt();
        if (preview_->movement == nullptr) {
            // Accepts an object that has no movement yet. preview_ must then become null, or the
            // destructor would delete the object a second time.
            DestroyPreviewObject(preview_);
            preview_ = nullptr;
        }
    }
    if (preview_ == nullptr) {
        missing = true;
        return;
    }
    // The object already has its routines from CreatePreviewObject. preview_->initial is not
    // filled here as InitializeRuntime does, so it keeps its defaults.
    preview_->movement->Initialize(definition, &preview_->object);
}

PictureMovement::~PictureMovement() {
    DestroyPreviewObject(preview_);
}

std::int32_t PictureMovement::Move() {
    // A 0 can mean a missing movement as well as the movement's own answer; `missing` tells them
    // apart. placed and placedAngle stay untouched, unlike in StepRuntime.
    return preview_ != nullptr ? preview_->movement->Move(&preview_->object) : 0;
}

std::int32_t PictureMovement::Action(std::int32_t code, std::int32_t parameter) {
    return preview_ != nullptr ? preview_->movement->Action(&preview_->object, code, parameter) : 0;
}

void PictureMovement::Stop() {
    if (preview_ != nullptr) {
        preview_->movement->Stop(&preview_->object, 0);
    }
}

void PictureMovement::Start() {
    if (preview_ != nullptr) {
        preview_->movement->Start(&preview_->object);
    }
}

void PictureMovement::Reverse() {
    if (preview_ != nullptr) {
        preview_->movement->Reverse(&preview_->object);
    }
}

// Every runtime movement of the page was made by a CircularMvt.
void PictureMovement::Reset() {
    if (preview_ != nullptr) {
        // The cast is unchecked, so a definition that makes another kind of runtime movement would
        // give undefined behaviour here.
        static_cast<orvant::CircularRunMvt*>(preview_->movement)->Reset(&preview_->object);
    }
}

void PictureMovement::SetSpeed(std::int32_t speed) {
    if (preview_ != nullptr) {
        preview_->movement->SetSpeed(&preview_->object, speed);
    }
}

std::int32_t PictureMovement::GetSpeed() {
    return preview_ != nullptr ? preview_->movement->GetSpeed(&preview_->object) : 0;
}

void PictureMovement::SetPosition(std::int32_t x, std::int32_t y) {
    if (preview_ != nullptr) {
        preview_->movement->SetPosition(&preview_->object, x, y);
    }
}

void PictureMovement::SetXPosition(std::int32_t x) {
    if (preview_ != nullptr) {
        preview_->movement->SetXPosition(&preview_->object, x);
    }
}

void PictureMovement::SetYPosition(std::int32_t y) {
    if (preview_ != nullptr) {
        preview_->movement->SetYPosition(&preview_->object, y);
    }
}

std::int32_t PictureMovement::X() const {
    // Read straight from the record without asking the movement, so it shows whatever the last
    // operation left there.
    return preview_ != nullptr ? preview_->object.x : 0;
}

std::int32_t PictureMovement::Y() const {
    return preview_ != nullptr ? preview_->object.y : 0;
}

} // namespace web
