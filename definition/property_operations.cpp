// The circular movement's side of the host's property sheet.
#include "definition/circular_mvt.h"
#include "definition/prop_data.h"
#include "definition/prop_dword.h"
#include "definition/property_ids.h"
#include "definition/property_table.h"
#include "definition/property_texts.h"
#include "host_interface/property_sheet.h"

namespace orvant {

namespace {

// Hands the setting that a numeric or list property carries to `visit`; false, with nothing
// visited, for every other property. The one mapping both directions use.
template <typename Movement, typename Visit>
bool VisitMappedSetting(Movement& movement, std::uint32_t propId, Visit& visit) {
    switch (propId) {
    case PropCentreX:
        visit(movement.centreX);
        return true;
    case PropCentreY:
        visit(movement.centreY);
        return true;
    case PropRadius:
        visit(movement.radius);
        return true;
    case PropAngularVelocity:
        visit(movement.angularVelocity);
        return true;
    case PropStartAngle:
        visit(movement.startAngle);
        return true;
    case PropSpiralVelocity:
        visit(movement.spiralVelocity);
        return true;
    case PropMinSpiralRadius:
        visit(movement.minSpiralRadius);
        return true;
    case PropMaxSpiralRadius:
        visit(movement.maxSpiralRadius);
        return true;
    case PropOnCompletion:
        visit(movement.onCompletion);
        return true;
    default:
        return false;
    }
}

// A property value carries a setting's 32 bits unchanged, signed or not.
struct ReadBits {
    std::int32_t bits = 0;
    void operator()(std::int32_t setting) { bits = setting; }
    void operator()(std::uint32_t setting) { bits = static_cast<std::int32_t>(setting); }
};

struct WriteBits {
    std::int32_t bits;
    void operator()(std::int32_t& setting) const { setting = bits; }
    void operator()(std::uint32_t& setting) const { setting = static_cast<std::uint32_t>(bits); }
};

} // namespace

void CircularMvt::InsertProperties(PropertySheet* sheet, HostWord /*hostWord*/) {
    sheet->InsertProps(PropertyTable);
}

void CircularMvt::RemoveProperties(PropertySheet* sheet) {
    sheet->RemoveProps(PropertyTable);
}

PropValue* CircularMvt::GetPropertyValue(HostWord /*hostWord*/, std::uint32_t propId) {
    if (propId == PropAuthor) {
        return new PropData(AuthorName);
    }
    if (propId == PropVersion) {
        return new PropData(VersionText);
    }
    // Every property without a setting of its own, the headings and the check box included,
    // reads as 0.
    ReadBits read;
    VisitMappedSetting(*this, propId, read);
    return new PropDword(read.bits);
}

void CircularMvt::SetPropertyValue(HostWord /*hostWord*/, std::uint32_t propId, PropValue* value) {
    // Anything but a PropDword would have its own fields read as a setting.
    if (value == nullptr || value->GetClassId() != PropDwordClassId) {
        return;
    }
    WriteBits write{static_cast<const PropDword*>(value)->value};
    VisitMappedSetting(*this, propId, write);
}

std::int32_t CircularMvt::GetPropertyCheck(HostWord /*hostWord*/, std::uint32_t propId) {
    if (propId != PropMoveAtStart) {
        return 0;
    }
    return (flags & MoveAtStart) != 0 ? 1 : 0;
}

void CircularMvt::SetPropertyCheck(HostWord /*hostWord*/, std::uint32_t propId,
                                   std::int32_t state) {
    if (propId != PropMoveAtStart) {
        return;
    }
    // Bit 0 alone: the other bits of flags are no business of the sheet's.
    flags &= ~MoveAtStart;
    if (state != 0) {
        flags |= MoveAtStart;
    }
}

} // namespace orvant
