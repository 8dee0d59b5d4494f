// The circular movement's definition: the ten settings an author edits, stored in the host's
// project and read by every runtime movement made from it.
#ifndef ORVANT_DEFINITION_CIRCULAR_MVT_H
#define ORVANT_DEFINITION_CIRCULAR_MVT_H

#include "definition/completion_action.h"
#include "definition/mvt_base.h"

#include <cstdint>

namespace orvant {

// Bit 0 of `flags`: objects start moving as soon as they are initialised.
constexpr std::uint32_t MoveAtStart = 1;

class CircularMvt : public MvtBase {
public:
    // Takes the default settings.
    CircularMvt() = default;

    ~CircularMvt() override;

    HINSTANCE GetModuleInstance() const override;
    MvtBase* Clone() const override;
    // The other definition is a CircularMvt; its class is not tested.
    std::int32_t IsEqual(const MvtBase* other) const override;
    // The high 16 bits of the word play no part.
    std::int32_t AcceptsCode(std::int32_t code) const override;
    std::int32_t MovesAtStart() const override;
    RunMvtBase* CreateRunMvt() const override;

    // The settings, in the declared order; no range is enforced.
    std::int32_t centreX = 200;        // pixels
    std::int32_t centreY = 200;        // pixels
    std::uint32_t startAngle = 0;      // whole degrees
    std::uint32_t radius = 50;         // pixels
    std::int32_t minSpiralRadius = 5;  // pixels
    std::int32_t maxSpiralRadius = 500; // pixels
    std::uint32_t flags = MoveAtStart;
    std::int32_t onCompletion = CompletionStop;
    std::int32_t spiralVelocity = 0;    // pixels per VelocityScale steps; 0: no spiral
    std::int32_t angularVelocity = 180; // degrees per VelocityScale steps

private:
    void CopySettingsFrom(const CircularMvt& source);
};

} // namespace orvant

#endif
