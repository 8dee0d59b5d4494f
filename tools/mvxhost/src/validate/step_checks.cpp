// Checks of Move, step by step, against the listed steps.
#include "scenario/action_code.h"
#include "validate/areas.h"

#include <cstdlib>
#include <vector>

namespace orvant::mvxhost::validate {
namespace {

namespace record = contract::record;
namespace action = scenario::action;

// Steps a runtime movement and compares its results, positions and read-back settings with values
// worked out beforehand. The listed values follow one order within a step: place the object at the
// current angle and radius, advance both by a fiftieth of their velocities, then test the radius
// against the band. A limit crossed in one step therefore shows in the position or result of the
// next. RunTrajectory covers what the rows of a table can express, while CheckBandEdge steps by
// hand or through RunTo where it must read settings or call Start and Stop between moves.
struct Placed {
    int step;
    std::int32_t result;
    std::int32_t x;
    std::int32_t y;
};

// The list must not be empty, and its steps must rise strictly. RunTrajectory takes its length
// from the last row and waits for one row at a time, so a repeated or earlier step would block the
// rows after it from being compared.
struct Trajectory {
    const char* name;
    Record record;
    std::vector<Placed> placed; // in step order
};

// Runs the movement to the last listed step, checking every step's routine
// calls and the listed steps' results and positions.
void RunTrajectory(Suite& suite, const Context& context, const Trajectory& trajectory) {
    suite.Run(std::string("Move: ") + trajectory.name, [&](Check& c) {
        std::unique_ptr<Run> run = StartRun(c, context, trajectory.record);
        if (!run) {
            return;
        }
        // Index of the row still waiting for its step. It moves on when that row's step comes up,
        // so the steps between rows need no entry.
        std::size_t next = 0;
        const int last = trajectory.placed.back().step;
        for (int step = 1; step <= last; ++step) {
            const Run::Step got = run->StepOnce();
            if (!run->routineFault.empty()) {
                // A routine fault is recorded without leaving the loop, so the remaining listed
                // positions are still compared.
                c.Fail("step " + std::to_string(step) + ": " + run->routineFault);
            }
            if (next < trajectory.placed.size() && trajectory.placed[next].step == step) {
                const Placed& want = trajectory.placed[next++];
                const std::string at = "step " + std::to_string(step);
                c.Equal(at + " result", got.result, want.result);
                // The two coordinates are compared as one text, so a miss in either shows the
                // whole point in a single failure.
                c.Equal(at + " position",
                        "(" + std::to_string(got.x) + ", " + std::to_string(got.y) + ")",
                        "(" + std::to_string(want.x) + ", " + std::to_string(want.y) + ")");
            }
        }
    });
}

// Both ends are included. A `from` greater than `to` gives an empty list, which RunTrajectory
// cannot take.
std::vector<Placed> SameEveryStep(int from, int to, std::int32_t result, std::int32_t x,
                                  std::int32_t y) {
    std::vector<Placed> placed;
    for (int step = from; step <= to; ++step) {
        placed.push_back({step, result, x, y});
    }
    return placed;
}

// Holds the cases that can be told by results and positions alone.
void CheckTrajectories(Suite& suite, const Context& context) {
    // The cases here and below fix what onCompletion does at the band edge: 0, the default, stops,
    // 1 resets, 2 reverses the spiral, 3 reverses the spiral and the turning, and 7 does nothing.
    const Record spiralStop = RecordWith({{record::SpiralVelocityOffset, 100}});
    const Record spiralReset =
        RecordWith({{record::SpiralVelocityOffset, 100}, {record::OnCompletionOffset, 1}});
    const Record spiralReverse =
        RecordWith({{record::SpiralVelocityOffset, 100}, {record::OnCompletionOffset, 3}});
    // Angular velocity 36000 adds 720 degrees in a step and one wrap takes off 360, so the angle
    // grows by 360 each time. The position stays the same until rounding error has built up: at
    // step 157 x falls just short of 250 and is cut to 249.
    std::vector<Placed> fastTurn = SameEveryStep(1, 156, 1, 250, 200);
    fastTurn.push_back({157, 1, 249, 200});

    // Positions are centre x + radius * cos and centre y - radius * sin, cut toward zero and kept
    // in 16 signed bits. With centre x 32767 and radius 10, 32777 - 65536 gives -32759. Default
    // settings turn 180 / 50 = 3.6 degrees a step, so a turn takes 100 steps. With spiral 100 the
    // radius is 50 + 2 * 225 = 500 after step 225, so step 226 is placed at 500 and ends at 502,
    // outside the band. Without a spiral the band is not tested, and radius 1000 moves on.
    const Trajectory trajectories[] = {
        {"default settings, 100 steps a turn",
         RecordWith({}),
         {{1, 1, 250, 200},
          {2, 1, 249, 196},
          {26, 1, 200, 150},
          {51, 1, 150, 199},
          {76, 1, 199, 250},
          {101, 1, 250, 200}}},
        {"angular velocity -180 wraps below 0",
         RecordWith({{record::AngularVelocityOffset, U(-180)}}),
         {{1, 1, 250, 200}, {2, 1, 249, 203}}},
        {"start angle 359 wraps above TwoPi",
         RecordWith({{record::StartAngleOffset, 359}}),
         {{1, 1, 249, 200}, {2, 1, 249, 197}}},
        {"start angle 360, angular velocity 0: stays at TwoPi",
         RecordWith({{record::StartAngleOffset, 360}, {record::AngularVelocityOffset, 0}}),
         SameEveryStep(1, 5, 1, 250, 200)},
        {"angular velocity 36000: a whole turn a step, drifting at step 157",
         RecordWith({{record::AngularVelocityOffset, 36000}}), fastTurn},
        {"centre (0, 0), radius 100, start angle 45 truncates toward zero",
         RecordWith({{record::CentreXOffset, 0},
                     {record::CentreYOffset, 0},
                     {record::RadiusOffset, 100},
                     {record::StartAngleOffset, 45}}),
         {{1, 1, 70, -70}}},
        {"centre (32767, 0), radius 10: x wraps to -32759",
         RecordWith({{record::CentreXOffset, 32767},
                     {record::CentreYOffset, 0},
                     {record::RadiusOffset, 10},
                     {record::AngularVelocityOffset, 0}}),
         {{1, 1, -32759, 0}, {2, 1, -32759, 0}}},
        {"centre (40000, -40000), radius 0 wraps both ways",
         RecordWith({{record::CentreXOffset, 40000},
                     {record::CentreYOffset, U(-40000)},
                     {record::RadiusOffset, 0}}),
         {{1, 1, -25536, 25536}}},
        {"centre (2147483647, -2147483648), radius 0: both on the 32-bit edge",
         RecordWith({{record::CentreXOffset, 0x7FFFFFFFu},
                     {record::CentreYOffset, 0x80000000u},
                     {record::RadiusOffset, 0}}),
         {{1, 1, -1, 0}}},
        {"centre (2147483647, 0), radius 2: x just past the 32-bit range keeps its low bits",
         RecordWith({{record::CentreXOffset, 0x7FFFFFFFu},
                     {record::CentreYOffset, 0},
                     {record::RadiusOffset, 2},
                     {record::AngularVelocityOffset, 0}}),
         {{1, 1, 1, 0}, {2, 1, 1, 0}}},
        {"radius 4294967295 is read unsigned",
         RecordWith({{record::RadiusOffset, 0xFFFFFFFFu}, {record::StartAngleOffset, 45}}),
         {{1, 1, -3077, 3477}}},
        {"spiral 100, stop: radius 500 is inside, 502 stops after placing",
         spiralStop,
         {{226, 1, 200, -300}, {227, 0, 200, -300}, {228, 0, 200, -300}}},
        {"spiral 100, reset at the band edge, and again a cycle later",
         spiralReset,
         {{1, 1, 250, 200},
          {226, 1, 200, -300},
          {227, 1, 250, 200},
          {452, 1, 200, -300},
          {453, 1, 250, 200}}},
        {"spiral 100, reverse movement retraces the path",
         spiralReverse,
         {{226, 1, 200, -300}, {227, 1, 168, -301}, {228, 1, 200, -300}, {229, 1, 231, -297}}},
        {"inverted band (500 to 5), reset: every step at the start",
         RecordWith({{record::SpiralVelocityOffset, 100},
                     {record::OnCompletionOffset, 1},
                     {record::MinSpiralRadiusOffset, 500},
                     {record::MaxSpiralRadiusOffset, 5}}),
         SameEveryStep(1, 5, 1, 250, 200)},
        {"inverted band (500 to 5), stop: the first step stops",
         RecordWith({{record::SpiralVelocityOffset, 100},
                     {record::MinSpiralRadiusOffset, 500},
                     {record::MaxSpiralRadiusOffset, 5}}),
         {{1, 1, 250, 200}, {2, 0, 250, 200}}},
        {"radius 1000 outside the band, no spiral: moves on",
         RecordWith({{record::RadiusOffset, 1000}}),
         {{1, 1, 1200, 200}, {2, 1, 1198, 137}}},
        {"radius 1000, spiral -100, stop: 998 is still outside",
         RecordWith({{record::RadiusOffset, 1000}, {record::SpiralVelocityOffset, U(-100)}}),
         {{1, 1, 1200, 200}, {2, 0, 1200, 200}}},
        {"flags 0: stopped from the start, the object stays",
         RecordWith({{record::FlagsOffset, 0}}), SameEveryStep(1, 3, 0, 0, 0)},
    };
    // Each row runs as a check of its own, so a failure in one trajectory leaves the others to
    // run.
    for (const Trajectory& trajectory : trajectories) {
        RunTrajectory(suite, context, trajectory);
    }
}

// Runs `steps` moves and returns the radius that code 2358 reports after each.
bool RunTo(Check& c, Run& run, int steps) {
    // Gives up at the first routine fault. Move results are not looked at, so steps of a stopped
    // movement count as run too.
    for (int step = 1; step <= steps; ++step) {
        const Run::Step got = run.StepOnce();
        if (!run.routineFault.empty()) {
            c.Fail("step " + std::to_string(step) + ": " + run.routineFault);
            return false;
        }
        (void)got;
    }
    return true;
}

// Reads the radius, angle and spiral velocity between steps, which a position cut to whole numbers
// cannot show exactly.
void CheckBandEdge(Suite& suite, const Context& context) {
    suite.Run("Move: spiral 100, stop, then Start lets one more step run", [&](Check& c) {
        std::unique_ptr<Run> run =
            StartRun(c, context, RecordWith({{record::SpiralVelocityOffset, 100}}));
        if (!run || !RunTo(c, *run, 225)) {
            return;
        }
        // 500 equals the largest radius and still counts as inside, so the limit itself belongs to
        // the band.
        c.Equal("radius after step 225", run->Action(action::GetRadius, 0), 500);
        Run::Step got = run->StepOnce();
        // The step that crosses the limit still reports 1, since it placed the object before the
        // band test. The stop shows from step 227 on.
        c.Equal("step 226 result", got.result, 1);
        c.Equal("radius after step 226", run->Action(action::GetRadius, 0), 502);
        got = run->StepOnce();
        c.Equal("step 227 result", got.result, 0);
        c.Equal("step 227 ReportMotion", run->routineFault, std::string());
        // Start sets the movement going again but does not bring the radius back. The next step is
        // placed at the 502 left by step 226, grows it to 504, finds it outside and stops again.
        run->movement->Start(run->object.Record());
        got = run->StepOnce();
        c.Equal("step after Start result", got.result, 1);
        c.Equal("step after Start x", got.x, 168);
        c.Equal("step after Start y", got.y, -301);
        c.Equal("radius after it", run->Action(action::GetRadius, 0), 504);
        got = run->StepOnce();
        c.Equal("the next step result", got.result, 0);
    });

    suite.Run("Move: spiral 100, reverse spiral swings between the limits", [&](Check& c) {
        std::unique_ptr<Run> run = StartRun(
            c, context,
            RecordWith({{record::SpiralVelocityOffset, 100}, {record::OnCompletionOffset, 2}}));
        if (!run || !RunTo(c, *run, 226)) {
            return;
        }
        // The sign flips at the end of step 226, so step 227 is still placed at 502 before the
        // radius shrinks to 500.
        c.Equal("spiral velocity after step 226", run->Action(action::GetSpiralVelocity, 0), -100);
        const Run::Step got = run->StepOnce();
        c.Equal("step 227 position", std::to_string(got.x) + "," + std::to_string(got.y),
                std::string("168,-301"));
        c.Equal("radius after step 227", run->Action(action::GetRadius, 0), 500);
        // 227 steps are done already, and RunTo counts from the present step. Falling by 2 in each
        // of the 247 left, the radius goes from 500 to 6.
        if (!RunTo(c, *run, 474 - 227)) {
            return;
        }
        c.Equal("radius after step 474", run->Action(action::GetRadius, 0), 6);
        run->StepOnce();
        // 4 is below the smallest radius 5, so the spiral turns outward again. The overshoot is
        // kept, not clamped to 5.
        c.Equal("radius after step 475", run->Action(action::GetRadius, 0), 4);
        c.Equal("spiral velocity after step 475", run->Action(action::GetSpiralVelocity, 0), 100);
        const Run::Step placed = run->StepOnce();
        // After 475 turns of 3.6 degrees the angle is 270, so radius 4 puts the object near (200,
        // 204). Radius 6 would put y near 206 and fail.
        c.Expect(std::abs(placed.x - 200) <= 4 && std::abs(placed.y - 200) <= 4,
                 "step 476 is not placed with radius 4");
        c.Equal("radius after step 476", run->Action(action::GetRadius, 0), 6);
    });

    suite.Run("Move: the angle wraps by one TwoPi at most, and TwoPi itself stays", [&](Check& c) {
        struct Case {
            const char* what;
            Record record;
            std::vector<std::int32_t> angles; // code 2357 after each step
        };
        // Angles are read after the step has advanced and wrapped them. From 359, adding 3.6 gives
        // 362.6, which wraps to 2.6 and reads 2. From 0, taking off 3.6 wraps to 356.4 and reads
        // 356. Exactly 360 is not above TwoPi and stays.
        const Case cases[] = {
            {"start angle 360, angular velocity 0",
             RecordWith({{record::StartAngleOffset, 360}, {record::AngularVelocityOffset, 0}}),
             {360, 360, 360}},
            {"angular velocity 36000",
             RecordWith({{record::AngularVelocityOffset, 36000}}),
             {360, 720, 1080, 1440}},
            {"start angle 359", RecordWith({{record::StartAngleOffset, 359}}), {2, 6}},
            {"angular velocity -180",
             RecordWith({{record::AngularVelocityOffset, U(-180)}}),
             {356, 352}},
        };
        for (const Case& one : cases) {
            std::unique_ptr<Run> run = StartRun(c, context, one.record);
            if (!run) {
                return;
            }
            for (std::size_t i = 0; i < one.angles.size(); ++i) {
                run->StepOnce();
                c.Equal(std::string(one.what) + ": angle after step " + std::to_string(i + 1),
                        run->Action(action::GetAngle, 0), one.angles[i]);
            }
        }
    });

    suite.Run("Move: onCompletion 7 does nothing at the limit", [&](Check& c) {
        std::unique_ptr<Run> run = StartRun(
            c, context,
            RecordWith({{record::SpiralVelocityOffset, 100}, {record::OnCompletionOffset, 7}}));
        if (!run) {
            return;
        }
        // 300 steps of 2 take the radius from 50 to 650, well past 500, so the limit is crossed at
        // step 226 and exceeded at each step after it.
        for (int step = 1; step <= 300; ++step) {
            if (run->StepOnce().result != 1) {
                c.Fail("step " + std::to_string(step) + " did not move");
                break;
            }
        }
        c.Equal("radius after 300 steps", run->Action(action::GetRadius, 0), 650);
        c.Equal("spiral velocity", run->Action(action::GetSpiralVelocity, 0), 100);
    });

    suite.Run("Move: inverted band, reverse spiral alternates 52 and 50", [&](Check& c) {
        std::unique_ptr<Run> run = StartRun(c, context,
                                            RecordWith({{record::SpiralVelocityOffset, 100},
                                                        {record::OnCompletionOffset, 2},
                                                        {record::MinSpiralRadiusOffset, 500},
                                                        {record::MaxSpiralRadiusOffset, 5}}));
        if (!run) {
            return;
        }
        // With the band 500 to 5, both 50 and 52 lie outside, so the spiral turns round at the end
        // of each step: up to 52, back to 50, and so on.
        for (int step = 1; step <= 6; ++step) {
            run->StepOnce();
            c.Equal("radius after step " + std::to_string(step), run->Action(action::GetRadius, 0),
                    step % 2 == 1 ? 52 : 50);
        }
    });

    suite.Run("Move: a stopped movement changes nothing", [&](Check& c) {
        std::unique_ptr<Run> run = StartRun(c, context, RecordWith({}));
        if (!run) {
            return;
        }
        // Two steps take the object off its start point, to (249, 196). A stopped movement that
        // went back to the start would then be noticed.
        run->StepOnce();
        run->StepOnce();
        run->movement->Stop(run->object.Record(), 0);
        // Taken after Stop, so changes made by Stop itself are not held against the steps that
        // follow.
        const auto before = run->Parameters();
        const std::int32_t x = run->object.X();
        const std::int32_t y = run->object.Y();
        for (int step = 1; step <= 3; ++step) {
            const Run::Step got = run->StepOnce();
            c.Equal("result", got.result, 0);
            c.Equal("routines", run->routineFault, std::string());
            c.Equal("x", got.x, x);
            c.Equal("y", got.y, y);
        }
        c.Equal("parameters", DescribeParameters(run->Parameters()), DescribeParameters(before));
    });
}

} // namespace

// Trajectories come first, since the band-edge checks build on the same step arithmetic and are
// easier to read once it holds.
void CheckStep(Suite& suite, const Context& context) {
    CheckTrajectories(suite, context);
    CheckBandEdge(suite, context);
}

} // namespace orvant::mvxhost::validate
