#pragma once
// The facts of a run that the picture is drawn from, found once before anything is drawn.

#include "render/svg_picture.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace render {

struct CentreChange {
    std::uint32_t step; // first step that ran about it
    std::int32_t x;
    std::int32_t y;
};

// What the view must hold, in object pixels.
struct ViewBox {
    double minX;
    double minY;
    double maxX;
    double maxY;
};

struct PictureFacts {
    PictureFacts(const run::Trajectory& ofTrajectory,
                 const std::vector<run::MovementEvent>& ofEvents)
        : trajectory(ofTrajectory), events(ofEvents) {}

    const run::Trajectory& trajectory;
    const std::vector<run::MovementEvent>& events;
    bool spiral = false;                        // the spiral ran at some step: the band is drawn
    bool controls = false;                      // a host's control is among the events
    std::vector<const run::StepResult*> placed; // the steps that moved the object
    std::vector<CentreChange> allCentres;
    std::size_t drawnCentres = 0; // the first ones of allCentres, the initial centre included
    ViewBox box{};
    bool fitted = false;                 // the band is much larger, and the view fits the path
    double turn = 0;                     // the largest turn of a step, degrees with its sign
    bool fast = false;                   // more than half a turn: the steps get numbers
    std::set<std::uint32_t> resetSteps;  // steps whose Move reset the movement
    std::set<std::uint32_t> centreJumps; // steps that ran about a centre moved just before
    std::vector<bool> repeated;          // per segment of `placed`: an earlier one is the same
    bool wrapped = false;                // the position wrapped at the 16-bit limit

    // No path leads from a to b: the movement reset, or its centre moved, in between.
    bool JumpsBetween(const run::StepResult& a, const run::StepResult& b) const;
};

PictureFacts FindPictureFacts(const run::Trajectory& trajectory,
                              const std::vector<run::MovementEvent>& events);

// The host keeps a position's low 16 bits: a jump of more than half that
// range between two steps is the wrap, not a movement across the screen.
bool WrapsBetween(const run::StepResult& a, const run::StepResult& b);

// A segment between two positions, as one number: positions hold 16 bits.
std::uint64_t SegmentKey(const run::StepResult& a, const run::StepResult& b);

} // namespace render
