#pragma once

// A runtime movement of the page's definition with its own object, as the picture plays a run
// (picture/play_run.h): made and initialised for a new object, deleted with it.

#include "web/wasm_exports/preview_object.h"

#include <cstdint>

namespace orvant {
class MvtBase;
}

namespace web {

class PictureMovement {
public:
    // When memory is exhausted the movement is missing: `missing` is set, and every operation
    // does nothing and answers 0, for the picture to be refused.
    PictureMovement(const orvant::MvtBase* definition, bool& missing);
    PictureMovement(const PictureMovement&) = delete;
    PictureMovement& operator=(const PictureMovement&) = delete;
    ~PictureMovement();

    std::int32_t Move();
    std::int32_t Action(std::int32_t code, std::int32_t parameter);
    void Stop();
    void Start();
    void Reverse();
    void Reset();
    void SetSpeed(std::int32_t speed);
    std::int32_t GetSpeed();
    void SetPosition(std::int32_t x, std::int32_t y);
    void SetXPosition(std::int32_t x);
    void SetYPosition(std::int32_t y);
    // The host's record of the object's position.
    std::int32_t X() const;
    std::int32_t Y() const;

private:
    PreviewObject* preview_ = nullptr;
};

} // namespace web
