#pragma once

// StoredCircularMvt: the 41-byte record in which the host keeps a definition's settings in its
// project. Packed, every 32-bit value least significant byte first, so most values start at odd
// offsets; it is written and read byte by byte, never through a structure.

#include <cstdint>

namespace orvant {

struct StoredCircularMvt {
    static constexpr std::uint32_t Size = 41;
    static constexpr std::uint8_t Version = 0;

    // Byte offsets, in record order. radius comes before startAngle and angularVelocity before
    // spiralVelocity, unlike the settings' declared order.
    static constexpr std::uint32_t VersionAt = 0;
    static constexpr std::uint32_t CentreXAt = 1;
    static constexpr std::uint32_t CentreYAt = 5;
    static constexpr std::uint32_t RadiusAt = 9;
    static constexpr std::uint32_t StartAngleAt = 13;
    static constexpr std::uint32_t MinSpiralRadiusAt = 17;
    static constexpr std::uint32_t MaxSpiralRadiusAt = 21;
    static constexpr std::uint32_t FlagsAt = 25;
    static constexpr std::uint32_t OnCompletionAt = 29;
    static constexpr std::uint32_t AngularVelocityAt = 33;
    static constexpr std::uint32_t SpiralVelocityAt = 37;
};

static_assert(StoredCircularMvt::SpiralVelocityAt + 4 == StoredCircularMvt::Size,
              "the last setting ends the record");

} // namespace orvant
