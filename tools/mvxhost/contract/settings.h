#pragma once

#include <cstdint>

#include "contract/property_table.h"
#include "contract/stored_record.h"

// The definition's ten settings: the name an author uses, the property that
// carries it (zero for flags, reached through the check box) and where the
// record keeps it.
namespace contract {

enum class Completion : std::int32_t {
    Stop = 0,
    Reset = 1,
    ReverseSpiral = 2,
    ReverseMovement = 3
};

// One of the completion actions above; the module takes no other value for onCompletion.
inline constexpr bool isCompletion(std::int32_t value) {
    return value >= static_cast<std::int32_t>(Completion::Stop) &&
           value <= static_cast<std::int32_t>(Completion::ReverseMovement);
}

struct Setting {
    const char* name;
    std::uint32_t propId;
    std::uint32_t recordOffset;
    std::int32_t defaultValue;
};

inline constexpr Setting Settings[] = {
    {"centreX", props::PropCentreX, record::CentreXOffset, 200},
    {"centreY", props::PropCentreY, record::CentreYOffset, 200},
    {"radius", props::PropRadius, record::RadiusOffset, 50},
    {"startAngle", props::PropStartAngle, record::StartAngleOffset, 0},
    {"angularVelocity", props::PropAngularVelocity, record::AngularVelocityOffset, 180},
    {"spiralVelocity", props::PropSpiralVelocity, record::SpiralVelocityOffset, 0},
    {"minSpiralRadius", props::PropMinSpiralRadius, record::MinSpiralRadiusOffset, 5},
    {"maxSpiralRadius", props::PropMaxSpiralRadius, record::MaxSpiralRadiusOffset, 500},
    {"onCompletion", props::PropOnCompletion, record::OnCompletionOffset, 0},
    {"moveAtStart", props::PropMoveAtStart, record::FlagsOffset, 1},
};

// The setting shown in the sheet's row of this property, or null for a row of no setting.
inline const Setting* findSetting(std::uint32_t propId) {
    for (const Setting& setting : Settings) {
        if (setting.propId == propId) {
            return &setting;
        }
    }
    return nullptr;
}

// The definition keeps these two unsigned: -10 is stored as 4294967286.
inline constexpr bool isUnsignedSetting(std::uint32_t propId) {
    return propId == props::PropRadius || propId == props::PropStartAngle;
}

} // namespace contract
