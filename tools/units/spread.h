#pragma once

// Whole values spread over several objects, as the host's sheet takes them: the Starting Angles
// of a ring (N objects evenly round the circle from A, or over an arc from A to B) and the radii
// of a ring that breathes. Where N does not divide the span, each value is the nearest whole one
// to its exact place, and the gaps differ by one: 7 objects round the circle have gaps of 51 and
// 52 degrees.

#include <cstdint>
#include <string>
#include <vector>

namespace units {

// A full turn in the sheet's whole degrees.
inline constexpr std::int32_t DegreesPerTurn = 360;

struct Spread {
    std::vector<std::int32_t> values; // one per object, in object order
    std::vector<std::int32_t> gaps;   // between neighbours; round a full turn, last to first too
};

// `count` Starting Angles from `from` towards `to`, both whole degrees. A span of a whole turn
// (to - from is 360 or -360) puts the objects evenly round the circle, with `count` gaps; a
// shorter one over the arc with both ends taken, with `count` - 1 gaps. Every angle is given in
// 0 to 359. The span must not be 0 nor more than a turn; `count` from 1.
Spread SpreadAngles(std::uint32_t count, std::int32_t from, std::int32_t to);

// `count` whole values from `from` to `to`, both ends taken: the radii of a ring whose objects
// stand at different distances, or any other setting spread the same way.
Spread SpreadValues(std::uint32_t count, std::int32_t from, std::int32_t to);

// Whether the angles' span is a whole turn.
bool IsFullTurn(std::int32_t from, std::int32_t to);

// "gaps of 45 degrees", "gaps of 51 and 52 degrees" (the unit given): the sizes the gaps take,
// or "no gaps" for a single object.
std::string GapsText(const Spread& spread, const std::string& unit);

// "0, 51, 103": the values, comma-separated.
std::string ValuesText(const Spread& spread);

} // namespace units
