#pragma once

// The identifiers of the property sheet's sixteen rows: four group headings, the start flag,
// the nine numeric and list settings and the two read-only texts.

#include <cstdint>

namespace orvant {

constexpr std::uint32_t PropGeneralFolder = 0x52000;
constexpr std::uint32_t PropCircularFolder = 0x52001;
constexpr std::uint32_t PropSpiralFolder = 0x52002;
constexpr std::uint32_t PropAboutFolder = 0x52003;
constexpr std::uint32_t PropMoveAtStart = 0x52004;
constexpr std::uint32_t PropCentreX = 0x52005;
constexpr std::uint32_t PropCentreY = 0x52006;
constexpr std::uint32_t PropRadius = 0x52007;
constexpr std::uint32_t PropAngularVelocity = 0x52008;
constexpr std::uint32_t PropStartAngle = 0x52009;
constexpr std::uint32_t PropSpiralVelocity = 0x5200A;
constexpr std::uint32_t PropMinSpiralRadius = 0x5200B;
constexpr std::uint32_t PropMaxSpiralRadius = 0x5200C;
constexpr std::uint32_t PropOnCompletion = 0x5200D;
constexpr std::uint32_t PropAuthor = 0x5200E;
constexpr std::uint32_t PropVersion = 0x5200F;

} // namespace orvant
