#pragma once

// The circular movement's definition: the ten settings an author edits, stored in the host's
// project and read by every runtime movement made from it.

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

    // The property sheet's operations; every host word is ignored. Values stay the caller's.
    void InsertProperties(PropertySheet* sheet, HostWord hostWord) override;
    void RemoveProperties(PropertySheet* sheet) override;
    PropValue* GetPropertyValue(HostWord hostWord, std::uint32_t propId) override;
    // Takes only a PropDword's value, unchecked, for a numeric or list property.
    void SetPropertyValue(HostWord hostWord, std::uint32_t propId, PropValue* value) override;
    std::int32_t GetPropertyCheck(HostWord hostWord, std::uint32_t propId) override;
    void SetPropertyCheck(HostWord hostWord, std::uint32_t propId, std::int32_t state) override;

    // The stored record: all ten settings are replaced, or none when the size is not 41 or the
    // version byte not 0. Values outside the sheet's ranges are taken unchanged.
    std::int32_t Load(const void* buffer, std::uint32_t size, HostWord hostWord) override;
    // Writes the record unless the buffer is null, always stores its size; answers 1.
    std::int32_t Save(void* buffer, std::uint32_t* size, HostWord hostWord) const override;

    // The settings, in the declared order; no range is enforced.
    std::int32_t centreX = 200;         // pixels
    std::int32_t centreY = 200;         // pixels
    std::uint32_t startAngle = 0;       // whole degrees
    std::uint32_t radius = 50;          // pixels
    std::int32_t minSpiralRadius = 5;   // pixels
    std::int32_t maxSpiralRadius = 500; // pixels
    std::uint32_t flags = MoveAtStart;
    std::int32_t onCompletion = CompletionStop;
    std::int32_t spiralVelocity = 0;    // pixels per VelocityScale steps; 0: no spiral
    std::int32_t angularVelocity = 180; // degrees per VelocityScale steps

private:
    void CopySettingsFrom(const CircularMvt& source);
};

} // namespace orvant
