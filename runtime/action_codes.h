#pragma once

// The host's numbered requests to set or read one parameter of a running movement, in the
// definition's units. Nine setters, then eight getters, without a gap.

#include <cstdint>

namespace orvant {

constexpr std::int32_t ActSetCentreX = 2345;         // pixels
constexpr std::int32_t ActSetCentreY = 2346;         // pixels
constexpr std::int32_t ActSetAngularVelocity = 2347; // degrees per VelocityScale steps
constexpr std::int32_t ActSetAngle = 2348;           // degrees
constexpr std::int32_t ActSetRadius = 2349;          // pixels, negative taken as 0
constexpr std::int32_t ActSetSpiralVelocity = 2350;  // pixels per VelocityScale steps
constexpr std::int32_t ActSetMinSpiralRadius = 2351; // pixels, negative taken as 0
constexpr std::int32_t ActSetMaxSpiralRadius = 2352; // pixels, negative taken as 0
constexpr std::int32_t ActSetOnCompletion = 2353;    // 0 to 3; anything else is ignored
constexpr std::int32_t ActGetCentreX = 2354;
constexpr std::int32_t ActGetCentreY = 2355;
constexpr std::int32_t ActGetAngularVelocity = 2356;
constexpr std::int32_t ActGetAngle = 2357;
constexpr std::int32_t ActGetRadius = 2358;
constexpr std::int32_t ActGetSpiralVelocity = 2359;
constexpr std::int32_t ActGetMinSpiralRadius = 2360;
constexpr std::int32_t ActGetMaxSpiralRadius = 2361;

} // namespace orvant
