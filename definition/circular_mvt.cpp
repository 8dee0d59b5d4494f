// The circular movement's definition: Clone, IsEqual, the codes it takes and MovesAtStart.
#include "definition/circular_mvt.h"

#include "services/module_instance.h"

namespace orvant {

namespace {

// The host's codes that this movement takes.
constexpr std::uint16_t acceptedCodes[] = {0x0400, 0x0500, 0x0600, 0x0A00};

} // namespace

CircularMvt::~CircularMvt() = default;

HINSTANCE CircularMvt::GetModuleInstance() const {
    return ModuleInstance;
}

MvtBase* CircularMvt::Clone() const {
    auto* copy = new CircularMvt();
    if (copy != nullptr) {
        // MvtBase deletes its copy constructor, so the copy starts with the default settings and
        // has all ten overwritten here.
        copy->CopySettingsFrom(*this);
    }
    return copy;
}

std::int32_t CircularMvt::IsEqual(const MvtBase* other) const {
    const auto& that = *static_cast<const CircularMvt*>(other);
    // A setting added to the class must join both this comparison and CopySettingsFrom; otherwise
    // IsEqual would overlook it and Clone would leave it at its default.
    const bool equal = centreX == that.centreX && centreY == that.centreY &&
                       startAngle == that.startAngle && radius == that.radius &&
                       minSpiralRadius == that.minSpiralRadius &&
                       maxSpiralRadius == that.maxSpiralRadius && flags == that.flags &&
                       onCompletion == that.onCompletion && spiralVelocity == that.spiralVelocity &&
                       angularVelocity == that.angularVelocity;
    return equal ? 1 : 0;
}

std::int32_t CircularMvt::AcceptsCode(std::int32_t code) const {
    // Masking the unsigned form drops the high half whatever the sign: 0x00010400 becomes 0x0400
    // and is taken, while 0x0401 matches no entry and is refused.
    const auto lowHalf = static_cast<std::uint16_t>(static_cast<std::uint32_t>(code) & 0xFFFFu);
    for (const std::uint16_t accepted : acceptedCodes) {
        if (lowHalf == accepted) {
            return 1;
        }
    }
    return 0;
}

std::int32_t CircularMvt::MovesAtStart() const {
    // Only bit 0 decides the answer, so flags of 3 give 1 and flags of 2 give 0; IsEqual, by
    // contrast, compares the whole word.
    return (flags & MoveAtStart) != 0 ? 1 : 0;
}

void CircularMvt::CopySettingsFrom(const CircularMvt& source) {
    centreX = source.centreX;
    centreY = source.centreY;
    startAngle = source.startAngle;
    radius = source.radius;
    minSpiralRadius = source.minSpiralRadius;
    maxSpiralRadius = source.maxSpiralRadius;
    flags = source.flags;
    onCompletion = source.onCompletion;
    spiralVelocity = source.spiralVelocity;
    angularVelocity = source.angularVelocity;
}

} // namespace orvant
