#pragma once
// The 41-byte stored definition record, field by field: packed, little-endian, version 0.

#include "scenario/setting.h"

#include <cstdint>

namespace orvant::mvxhost::contract::record {

inline constexpr std::uint32_t Size = 41;
inline constexpr std::uint8_t Version = 0;

inline constexpr std::uint32_t VersionOffset = 0;
inline constexpr std::uint32_t CentreXOffset = 1;
inline constexpr std::uint32_t CentreYOffset = 5;
inline constexpr std::uint32_t RadiusOffset = 9;
inline constexpr std::uint32_t StartAngleOffset = 13;
inline constexpr std::uint32_t MinSpiralRadiusOffset = 17;
inline constexpr std::uint32_t MaxSpiralRadiusOffset = 21;
inline constexpr std::uint32_t FlagsOffset = 25;
inline constexpr std::uint32_t OnCompletionOffset = 29;
inline constexpr std::uint32_t AngularVelocityOffset = 33;
inline constexpr std::uint32_t SpiralVelocityOffset = 37;

inline constexpr std::uint32_t MoveAtStartFlag = 1; // bit 0 of flags

// The ten 32-bit words after the version byte, in the record's order, each by the property of
// the setting it keeps (the flags word by the check box's).
struct Field {
    std::uint32_t offset;
    std::uint32_t propId;
};
inline constexpr Field Fields[] = {
    {CentreXOffset, scenario::PropCentreX},
    {CentreYOffset, scenario::PropCentreY},
    {RadiusOffset, scenario::PropRadius},
    {StartAngleOffset, scenario::PropStartAngle},
    {MinSpiralRadiusOffset, scenario::PropMinSpiralRadius},
    {MaxSpiralRadiusOffset, scenario::PropMaxSpiralRadius},
    {FlagsOffset, scenario::PropMoveAtStart},
    {OnCompletionOffset, scenario::PropOnCompletion},
    {AngularVelocityOffset, scenario::PropAngularVelocity},
    {SpiralVelocityOffset, scenario::PropSpiralVelocity},
};

// A definition with its default settings.
inline constexpr std::uint8_t DefaultRecord[Size] = {
    0x00, 0xC8, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

} // namespace orvant::mvxhost::contract::record
