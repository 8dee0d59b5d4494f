// Checks of the action codes and the getters.
#include "scenario/action_code.h"
#include "validate/areas.h"

#include <climits>
#include <vector>

namespace orvant::mvxhost::validate {
namespace {

namespace record = contract::record;
namespace action = scenario::action;

// One action code to send, with its parameter.
struct Set {
    std::int32_t code;
    std::int32_t parameter;
};

// The sets are sent in order, then getCode is asked and must answer expected.
struct Case {
    const char* name;
    std::vector<Set> sets;
    std::int32_t getCode;
    std::int32_t expected;
};

// The expected values fix three rules. Negative radii become 0. Read-backs may fall short by one
// toward zero: 29 gives 28 and -29 gives -28, while 30 comes back whole. The two spiral limits do
// not adjust each other: a minimum of 300 and a maximum of 100 both stay as set.
void CheckSetThenGet(Suite& suite, const Context& context) {
    const Case cases[] = {
        {"2345 with -50", {{action::SetCentreX, -50}}, action::GetCentreX, -50},
        {"2346 with 16001", {{action::SetCentreY, 16001}}, action::GetCentreY, 16001},
        {"2349 with 120", {{action::SetRadius, 120}}, action::GetRadius, 120},
        {"2349 with -5 gives 0", {{action::SetRadius, -5}}, action::GetRadius, 0},
        {"2351 with -1 gives 0", {{action::SetMinSpiralRadius, -1}}, action::GetMinSpiralRadius, 0},
        {"2352 with 16001",
         {{action::SetMaxSpiralRadius, 16001}},
         action::GetMaxSpiralRadius,
         16001},
        {"2351 with 300 above a maximum of 100",
         {{action::SetMinSpiralRadius, 300}, {action::SetMaxSpiralRadius, 100}},
         action::GetMinSpiralRadius,
         300},
        {"2352 with 100 below a minimum of 300",
         {{action::SetMinSpiralRadius, 300}, {action::SetMaxSpiralRadius, 100}},
         action::GetMaxSpiralRadius,
         100},
        {"2352 with -9 gives 0", {{action::SetMaxSpiralRadius, -9}}, action::GetMaxSpiralRadius, 0},
        {"2347 with 100", {{action::SetAngularVelocity, 100}}, action::GetAngularVelocity, 100},
        {"2347 with 13 reads back 12",
         {{action::SetAngularVelocity, 13}},
         action::GetAngularVelocity,
         12},
        {"2347 with 29 reads back 28",
         {{action::SetAngularVelocity, 29}},
         action::GetAngularVelocity,
         28},
        {"2348 with 29 reads back 28", {{action::SetAngle, 29}}, action::GetAngle, 28},
        {"2348 with 30", {{action::SetAngle, 30}}, action::GetAngle, 30},
        {"2348 with -29 reads back -28", {{action::SetAngle, -29}}, action::GetAngle, -28},
        {"2348 with 360", {{action::SetAngle, 360}}, action::GetAngle, 360},
        {"2348 with 400 is not reduced", {{action::SetAngle, 400}}, action::GetAngle, 400},
        {"2350 with 75", {{action::SetSpiralVelocity, 75}}, action::GetSpiralVelocity, 75},
        {"2350 with -75", {{action::SetSpiralVelocity, -75}}, action::GetSpiralVelocity, -75},
        {"2350 with 29 reads back 28",
         {{action::SetSpiralVelocity, 29}},
         action::GetSpiralVelocity,
         28},
    };
    suite.Run("action codes: each set code, read back by its get code", [&](Check& c) {
        for (const Case& one : cases) {
            // Each case has a run of its own from the same record, so no value set by one case can
            // reach the next.
            std::unique_ptr<Run> r = StartRun(c, context, RecordWith({}));
            // A run that did not start ends the whole check, as the later cases would start from
            // the same record.
            if (!r) {
                return;
            }
            for (const Set& set : one.sets) {
                c.Equal(std::string(one.name) + ": set result", r->Action(set.code, set.parameter),
                        0);
            }
            // The parameter 0x7FFF differs from the expected values, so a get code that echoed its
            // parameter would be caught.
            c.Equal(one.name, r->Action(one.getCode, 0x7FFF), one.expected);
        }
    });
}

void CheckEffects(Suite& suite, const Context& context) {
    suite.Run("action 2347 writes the HostObject's speed; Reverse shows as -100", [&](Check& c) {
        std::unique_ptr<Run> r = StartRun(c, context, RecordWith({}));
        if (!r) {
            return;
        }
        r->Action(action::SetAngularVelocity, 100);
        c.Equal("speed", r->object.Speed(), 100);
        c.Equal("GetSpeed", r->movement->GetSpeed(r->object.Record()), 100);
        r->movement->Reverse(r->object.Record());
        // The reversed direction shows as the sign of the read-back.
        c.Equal("code 2356 after Reverse", r->Action(action::GetAngularVelocity, 0), -100);
        // A new velocity replaces the reversed one, sign included. GetSpeed keeps the 13 exactly
        // while the get code gives 12, so the two are not interchangeable for comparing speeds.
        r->Action(action::SetAngularVelocity, 13);
        c.Equal("GetSpeed after 2347 with 13", r->movement->GetSpeed(r->object.Record()), 13);
        c.Equal("code 2356 after 2347 with 13", r->Action(action::GetAngularVelocity, 0), 12);
    });

    suite.Run("action 2353 takes 0 to 3 only", [&](Check& c) {
        // Radius 498, spiral 100: the second step leaves the band.
        std::unique_ptr<Run> r = StartRun(
            c, context,
            RecordWith({{record::RadiusOffset, 498}, {record::SpiralVelocityOffset, 100}}));
        if (!r) {
            return;
        }
        // 2 is accepted and the other three are not, yet the result is 0 for all of them. The
        // result therefore cannot tell a refusal, and the steps below show that 2 is still in
        // force.
        for (std::int32_t value : {2, 4, -1, 7}) {
            c.Equal("2353 with " + std::to_string(value), r->Action(action::SetOnCompletion, value),
                    0);
        }
        // At the rate of the next check, where 75 adds 1.5 a step, 100 adds 2: the radius runs
        // 498, 500, 502.
        r->StepOnce();
        r->StepOnce();
        c.Equal("spiral velocity after leaving the band (reverse spiral)",
                r->Action(action::GetSpiralVelocity, 0), -100);
        // A result of 1 shows that the movement goes on after the reversal and has not stopped.
        c.Equal("next Move", r->StepOnce().result, 1);
    });

    suite.Run("actions show at the next Move: radius 100, spiral 75, then 101.5", [&](Check& c) {
        std::unique_ptr<Run> r = StartRun(c, context, RecordWith({}));
        if (!r) {
            return;
        }
        r->Action(action::SetRadius, 100);
        r->Action(action::SetSpiralVelocity, 75);
        // Move places the object first and advances the radius afterwards, so x comes from radius
        // 100 and the growth shows in the read-back: 101.5, cut to 101.
        const Run::Step first = r->StepOnce();
        c.Equal("placed x with radius 100", first.x, 300);
        c.Equal("radius after one Move", r->Action(action::GetRadius, 0), 101);
        // With the spiral at 0, five more steps must leave the radius where it was.
        r->Action(action::SetSpiralVelocity, 0);
        for (int i = 0; i < 5; ++i) {
            r->StepOnce();
        }
        c.Equal("radius with spiral 0", r->Action(action::GetRadius, 0), 101);
        // Four changes before a single Move, which must use them together: at 180 degrees and
        // radius 10 the object lies 10 to the left of the centre, (-10, 0).
        r->Action(action::SetAngle, 180);
        r->Action(action::SetCentreX, 0);
        r->Action(action::SetCentreY, 0);
        r->Action(action::SetRadius, 10);
        const Run::Step moved = r->StepOnce();
        c.Equal("Move after 2348 180, centre (0, 0), radius 10",
                std::to_string(moved.x) + "," + std::to_string(moved.y), std::string("-10,0"));
    });

    suite.Run("codes 2344, 2362 and 0 return 0 and change nothing", [&](Check& c) {
        std::unique_ptr<Run> r =
            StartRun(c, context, RecordWith({{record::SpiralVelocityOffset, 50}}));
        // The twin only once the first started, so that a refusal is said once.
        std::unique_ptr<Run> twin =
            r ? StartRun(c, context, RecordWith({{record::SpiralVelocityOffset, 50}})) : nullptr;
        if (!(r && twin)) {
            return;
        }
        // 2344 and 2362 lie just outside the codes in use, 2345 to 2361. Several parameters are
        // tried in case a code acts on some values and not on others.
        for (std::int32_t code : {2344, 2362, 0}) {
            for (std::int32_t parameter : {0, 1, -1, INT_MAX}) {
                c.Equal("code " + std::to_string(code), r->Action(code, parameter), 0);
            }
        }
        // The twin got no codes, so its state is the expected one and no figures need to be
        // written down here.
        c.Equal("speed", r->object.Speed(), twin->object.Speed());
        c.Equal("parameters", DescribeParameters(r->Parameters()),
                DescribeParameters(twin->Parameters()));
        // One step of each also compares state that the get codes do not report but that would
        // move the object.
        const Run::Step mine = r->StepOnce();
        const Run::Step theirs = twin->StepOnce();
        c.Equal("next Move", std::to_string(mine.x) + "," + std::to_string(mine.y),
                std::to_string(theirs.x) + "," + std::to_string(theirs.y));
    });
}

} // namespace

void CheckActionCodes(Suite& suite, const Context& context) {
    CheckSetThenGet(suite, context);
    CheckEffects(suite, context);
}

} // namespace orvant::mvxhost::validate
