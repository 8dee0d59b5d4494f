// Each object's colour.
#include "picture/object_colours.h"

#include "picture/picture_style.h"

namespace picture {

const char* ObjectColour(std::uint32_t object) {
    // Taking 0 in here too keeps the unsigned subtraction below from wrapping.
    if (object <= 1) {
        return PathColour;
    }
    // Object 2 gets entry 0; with seven colours, object 9 gets it again.
    return ObjectColours[(object - 2) % ObjectColourCount];
}

} // namespace picture
