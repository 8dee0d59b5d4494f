#pragma once

#include <cstdint>

// The 41-byte stored definition record: packed, little-endian, version 0.
namespace contract::record {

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

// A definition with its default settings.
inline constexpr std::uint8_t DefaultRecord[Size] = {
    0x00, 0xC8, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

} // namespace contract::record
