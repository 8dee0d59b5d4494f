#pragma once

// The constants of the runtime's unit conversions and motion step. Their exact values fix the
// bits a movement computes, so that saved trajectories and hosts see the same positions.

namespace orvant {

// One full turn, in radians; a little short of 2 pi.
constexpr double TwoPi = 6.283185307;
// Radians per degree: the double nearest to TwoPi / 360, so that 360 degrees is exactly TwoPi.
constexpr double DegToRad = 0.017453292519444445;
// Degrees per radian: the double nearest to 360 / TwoPi.
constexpr double RadToDeg = 57.29577951471995;
// A definition's velocities are whole units per this many steps.
constexpr double VelocityScale = 50.0;
// A spiral step no larger than this in magnitude leaves the radius alone.
constexpr double SpiralEpsilon = 0.00001;

} // namespace orvant
