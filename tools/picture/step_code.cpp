// A step's code, as the path reads it back.
#include "picture/step_code.h"

namespace picture {
namespace {

// A difference of two 32-bit values, wrapping, with its sign in the lowest bit.
std::uint32_t Difference(std::int32_t value, std::int32_t from) {
    const std::uint32_t d = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(from);
    return (d << 1) ^ (0U - (d >> 31));
}

// A number in the fewest 7-bit groups, the lowest first, each but the last with its high bit.
unsigned char* Put(unsigned char* out, std::uint32_t word) {
    while (word >= 0x80) {
        *out++ = static_cast<unsigned char>(word | 0x80);
        word >>= 7;
    }
    *out++ = static_cast<unsigned char>(word);
    return out;
}

} // namespace

unsigned char* PutStep(unsigned char* out, const StepResult& step, scenario::StepEvent kind,
                       LastStep& last) {
    using namespace step_code;
    const Readback& before = step.before;
    const Readback& after = step.after;
    const bool centreBefore =
        !last.any || before.centreX != last.centreX || before.centreY != last.centreY;
    const bool centreChanged = after.centreX != before.centreX || after.centreY != before.centreY;
    const bool moved = step.moving != 0;
    if (!moved && !centreBefore && !centreChanged) {
        return out;
    }
    const bool reset = kind == scenario::StepEvent::Reset;
    *out++ = static_cast<unsigned char>((moved ? Moved : 0) | (reset ? WasReset : 0) |
                                        (centreBefore ? CentreBefore : 0) |
                                        (centreChanged ? CentreChanged : 0));
    out = Put(out, step.step - last.step);
    if (moved) {
        out = Put(out, Difference(step.x, last.x));
        out = Put(out, Difference(step.y, last.y));
        last.x = step.x;
        last.y = step.y;
    }
    if (centreBefore) {
        out = Put(out, Difference(before.centreX, last.centreX));
        out = Put(out, Difference(before.centreY, last.centreY));
    }
    if (centreChanged) {
        out = Put(out, Difference(after.centreX, before.centreX));
        out = Put(out, Difference(after.centreY, before.centreY));
    }
    last.any = true;
    last.step = step.step;
    last.centreX = after.centreX;
    last.centreY = after.centreY;
    return out;
}

} // namespace picture
