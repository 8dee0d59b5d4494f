#pragma once

// The sheet's velocities are whole units per VelocityScale steps: degrees, or pixels of radius.

#include <cstdint>

namespace units {

constexpr std::int32_t VelocityScale = 50;
constexpr double DegreesPerTurn = 360;

// Steps per turn at an angular velocity of 1: 18000.
constexpr double StepsPerTurnAtOne = DegreesPerTurn * VelocityScale;

} // namespace units
