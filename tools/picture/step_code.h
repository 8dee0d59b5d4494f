#pragma once
// What the picture's path reads of a step, in a few bytes: a tag byte, then each number as the
// difference from the last kept step's, in the fewest 7-bit groups. A host keeps a run's steps
// so, wherever it keeps them, to draw the path from them instead of from a second playing.

#include "picture/trajectory.h"

#include <cstddef>
#include <cstdint>

namespace picture {

// The most bytes one step takes: a tag and seven numbers of five groups each.
inline constexpr std::size_t LongestStepCode = 1 + 7 * 5;

// The last kept step, which the next one is told against; the same on both sides.
struct LastStep {
    bool any = false;
    std::uint32_t step = 0;
    std::int32_t x = 0; // the last position placed
    std::int32_t y = 0;
    std::int32_t centreX = 0; // after the Move
    std::int32_t centreY = 0;
};

// Writes the step's code at `out` (room for LongestStepCode bytes) and returns its end; returns
// `out` itself for a step that moved nothing and left the centre as it was, which tells the path
// nothing and is not kept.
unsigned char* PutStep(unsigned char* out, const StepResult& step, scenario::StepEvent kind,
                       LastStep& last);

// Reads one step's code back from `bytes` (a Byte() for each next byte), into what the path
// reads of `step`; returns its kind. False in `damaged` where a number runs past five groups.
template <typename Bytes>
scenario::StepEvent GetStep(Bytes& bytes, StepResult& step, LastStep& last, bool& damaged);

namespace step_code {

enum Tag : unsigned char {
    Moved = 1,         // the object was placed: its position follows
    WasReset = 2,      // the completion action reset the movement
    CentreBefore = 4,  // the centre before the Move differs from the last step's after
    CentreChanged = 8, // the centre after the Move differs from the one before it
};

inline std::int32_t Added(std::int32_t from, std::uint32_t difference) {
    const std::uint32_t d = (difference >> 1) ^ (0U - (difference & 1));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) + d);
}

template <typename Bytes>
std::uint32_t Word(Bytes& bytes, bool& damaged) {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const unsigned char byte = bytes.Byte();
        word |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return word;
        }
    }
    damaged = true;
    return 0;
}

} // namespace step_code

template <typename Bytes>
scenario::StepEvent GetStep(Bytes& bytes, StepResult& step, LastStep& last, bool& damaged) {
    using namespace step_code;
    const unsigned char tag = bytes.Byte();
    step.step = last.step + Word(bytes, damaged);
    step.moving = (tag & Moved) != 0 ? 1 : 0;
    if ((tag & Moved) != 0) {
        last.x = Added(last.x, Word(bytes, damaged));
        last.y = Added(last.y, Word(bytes, damaged));
    }
    step.x = last.x;
    step.y = last.y;
    if ((tag & CentreBefore) != 0) {
        step.before.centreX = Added(last.centreX, Word(bytes, damaged));
        step.before.centreY = Added(last.centreY, Word(bytes, damaged));
    } else {
        step.before.centreX = last.centreX;
        step.before.centreY = last.centreY;
    }
    step.after.centreX = step.before.centreX;
    step.after.centreY = step.before.centreY;
    if ((tag & CentreChanged) != 0) {
        step.after.centreX = Added(step.before.centreX, Word(bytes, damaged));
        step.after.centreY = Added(step.before.centreY, Word(bytes, damaged));
    }
    last.step = step.step;
    last.centreX = step.after.centreX;
    last.centreY = step.after.centreY;
    return (tag & WasReset) != 0 ? scenario::StepEvent::Reset : scenario::StepEvent::None;
}

} // namespace picture
