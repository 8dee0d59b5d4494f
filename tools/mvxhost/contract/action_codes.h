/*
 * Numbers the requests made through Action as one unbroken run, 2345 to 2361. The first eight
 * setters and the getters keep the same order, so a getter is its setter plus 9: SetRadius 2349,
 * GetRadius 2358. SetOnCompletion has no getter.
 */
#pragma once

#include <cstdint>

// Codes the host passes to Action: nine setters, then eight getters.
namespace contract::action {

inline constexpr std::int32_t SetCentreX = 2345;
inline constexpr std::int32_t SetCentreY = 2346;
inline constexpr std::int32_t SetAngularVelocity = 2347;
inline constexpr std::int32_t SetAngle = 2348;
inline constexpr std::int32_t SetRadius = 2349;
inline constexpr std::int32_t SetSpiralVelocity = 2350;
inline constexpr std::int32_t SetMinSpiralRadius = 2351;
inline constexpr std::int32_t SetMaxSpiralRadius = 2352;
inline constexpr std::int32_t SetOnCompletion = 2353;
inline constexpr std::int32_t GetCentreX = 2354;
inline constexpr std::int32_t GetCentreY = 2355;
inline constexpr std::int32_t GetAngularVelocity = 2356;
inline constexpr std::int32_t GetAngle = 2357;
inline constexpr std::int32_t GetRadius = 2358;
inline constexpr std::int32_t GetSpiralVelocity = 2359;
inline constexpr std::int32_t GetMinSpiralRadius = 2360;
inline constexpr std::int32_t GetMaxSpiralRadius = 2361;

// Both bounds are inclusive and span 17 codes; a code added at either end must move them.
inline constexpr std::int32_t First = SetCentreX;
inline constexpr std::int32_t Last = GetMaxSpiralRadius;

} // namespace contract::action
