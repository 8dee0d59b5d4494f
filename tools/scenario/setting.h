#pragma once

// The definition's ten settings as authors name them: on the command line (--set NAME=VALUE),
// in a link (NAME=VALUE) and on the page, with the property that carries each one.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace scenario {

inline constexpr std::uint32_t PropMoveAtStart = 0x52004;
inline constexpr std::uint32_t PropCentreX = 0x52005;
inline constexpr std::uint32_t PropCentreY = 0x52006;
inline constexpr std::uint32_t PropRadius = 0x52007;
inline constexpr std::uint32_t PropAngularVelocity = 0x52008;
inline constexpr std::uint32_t PropStartAngle = 0x52009;
inline constexpr std::uint32_t PropSpiralVelocity = 0x5200A;
inline constexpr std::uint32_t PropMinSpiralRadius = 0x5200B;
inline constexpr std::uint32_t PropMaxSpiralRadius = 0x5200C;
inline constexpr std::uint32_t PropOnCompletion = 0x5200D;

enum class SettingKind : std::uint8_t {
    Number,     // a whole number
    Completion, // a completion action's word or any number
    Switch,     // the check box: on or off
};

struct Setting {
    const char* name;
    std::uint32_t propId; // for the switch, the check box's property
    bool isUnsigned;      // kept unsigned by the definition: -10 is stored as 4294967286
    std::int32_t defaultValue;
    SettingKind kind;
};

inline constexpr Setting Settings[] = {
    {"centreX", PropCentreX, false, 200, SettingKind::Number},
    {"centreY", PropCentreY, false, 200, SettingKind::Number},
    {"radius", PropRadius, true, 50, SettingKind::Number},
    {"startAngle", PropStartAngle, true, 0, SettingKind::Number},
    {"angularVelocity", PropAngularVelocity, false, 180, SettingKind::Number},
    {"spiralVelocity", PropSpiralVelocity, false, 0, SettingKind::Number},
    {"minSpiralRadius", PropMinSpiralRadius, false, 5, SettingKind::Number},
    {"maxSpiralRadius", PropMaxSpiralRadius, false, 500, SettingKind::Number},
    {"onCompletion", PropOnCompletion, false, 0, SettingKind::Completion},
    {"moveAtStart", PropMoveAtStart, false, 1, SettingKind::Switch},
};
inline constexpr std::size_t SettingCount = sizeof Settings / sizeof Settings[0];

// The words a switch takes besides a number.
struct SwitchWord {
    const char* word;
    std::int32_t value;
};
inline constexpr SwitchWord SwitchWords[] = {{"on", 1},    {"off", 0}, {"true", 1},
                                             {"false", 0}, {"yes", 1}, {"no", 0}};

// The setting of that name, or null.
inline const Setting* FindSetting(const char* name) {
    for (const Setting& setting : Settings) {
        if (std::strcmp(setting.name, name) == 0) {
            return &setting;
        }
    }
    return nullptr;
}

// The setting carried by that property, or null for a property of no setting.
inline const Setting* FindSettingByProperty(std::uint32_t propId) {
    for (const Setting& setting : Settings) {
        if (setting.propId == propId) {
            return &setting;
        }
    }
    return nullptr;
}

// Whether the property carries a setting the definition keeps unsigned.
inline bool IsUnsignedProperty(std::uint32_t propId) {
    const Setting* setting = FindSettingByProperty(propId);
    return setting != nullptr && setting->isUnsigned;
}

inline std::size_t IndexOf(const Setting& setting) {
    return static_cast<std::size_t>(&setting - Settings);
}

} // namespace scenario
