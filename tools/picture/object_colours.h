#pragma once
// The colours that tell the objects of a formation apart, in the picture and on the page's live
// canvas alike (the web host hands them to the page): object 1 keeps the path's own colour, the
// others take a list safe for colour-blind eyes in turn, cycling.

#include <cstddef>
#include <cstdint>

namespace picture {

inline constexpr const char* ObjectColours[] = {"#0072b2", "#d55e00", "#009e73", "#cc79a7",
                                                "#e69f00", "#56b4e9", "#000000"};
inline constexpr std::size_t ObjectColourCount = sizeof ObjectColours / sizeof ObjectColours[0];

// Object `object`'s colour, from 1.
const char* ObjectColour(std::uint32_t object);

} // namespace picture
