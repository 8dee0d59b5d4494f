// Checks of the controls: Stop, Start, Reverse, Reset, the speed and the position.
#include "scenario/action_code.h"
#include "validate/areas.h"

namespace orvant::mvxhost::validate {
namespace {

namespace record = contract::record;
namespace action = scenario::action;
namespace runMvt = contract::run;

// Puts both coordinates in one text, so a single Equal compares the pair and a failure shows both
// halves.
std::string At(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// SetPosition is expected to move the centre, not the object: the new centre is the target minus
// the object's offset on the circle, cut to whole pixels, with y growing downward. At radius 100
// and 45 degrees the offset is about (70.7, -70.7), so a target of (300, 300) gives centre (229,
// 370). The next Move adds the offset back to that cut centre and lands on (299, 299), one pixel
// short on both axes.
void CheckPositions(Suite& suite, const Context& context) {
    struct Case {
        const char* name;
        Record record;
        std::int32_t x;
        std::int32_t y;
        // The expected centre is cut toward zero, not rounded down: in the third case 60 - 70.7 is
        // -10.7 and gives -10. In the last case 99 rather than 100 fits a cosine of 90 degrees
        // that comes out a hair above zero in floating point.
        std::int32_t centreX;
        std::int32_t centreY;
        std::int32_t placedX;
        std::int32_t placedY;
    };
    // Angular velocity 0 keeps the angle where the record starts it.
    const Case cases[] = {
        {"centre (200, 200), radius 100, angle 0, to (350, 250)",
         RecordWith({{record::RadiusOffset, 100}, {record::AngularVelocityOffset, 0}}), 350, 250,
         250, 250, 350, 250},
        {"centre (200, 200), radius 100, angle 45, to (300, 300)",
         RecordWith({{record::RadiusOffset, 100},
                     {record::StartAngleOffset, 45},
                     {record::AngularVelocityOffset, 0}}),
         300, 300, 229, 370, 299, 299},
        {"centre (0, 0), radius 100, angle 45, to (60, -60)",
         RecordWith({{record::CentreXOffset, 0},
                     {record::CentreYOffset, 0},
                     {record::RadiusOffset, 100},
                     {record::StartAngleOffset, 45},
                     {record::AngularVelocityOffset, 0}}),
         60, -60, -10, 10, 60, -60},
        {"centre (200, 200), radius 50, angle 90, to (100, 100)",
         RecordWith({{record::StartAngleOffset, 90}, {record::AngularVelocityOffset, 0}}), 100, 100,
         99, 150, 99, 100},
    };
    for (const Case& one : cases) {
        // The lambda holds `one`, `context` and the case table by reference, so it may only run
        // while this loop iteration is alive.
        suite.Run(std::string("SetPosition: ") + one.name, [&](Check& c) {
            std::unique_ptr<Run> r = StartRun(c, context, one.record);
            if (!r) {
                // StartRun has already failed the check with the reason, so a plain return is
                // enough here and in the checks below.
                return;
            }
            // Marker values that none of the cases would produce. If they are still there after
            // SetPosition, the call left the object's position alone and the change waits for the
            // next Move.
            r->object.SetX(-1234);
            r->object.SetY(-4321);
            const auto before = r->Parameters();
            r->movement->SetPosition(r->object.Record(), one.x, one.y);
            c.Equal("HostObject position right after", At(r->object.X(), r->object.Y()),
                    At(-1234, -4321));
            // Only the first two values, the centre, may differ from the state before; taking the
            // other six from `before` makes the comparison fail if SetPosition also touches the
            // angle, the radius or a spiral value.
            auto expected = before;
            expected[0] = one.centreX;
            expected[1] = one.centreY;
            c.Equal("parameters", DescribeParameters(r->Parameters()),
                    DescribeParameters(expected));
            const Run::Step next = r->StepOnce();
            c.Equal("next Move", At(next.x, next.y), At(one.placedX, one.placedY));
        });
    }

    // With radius 100 and angle 0 the object belongs at (300, 200). Asking for x 350 shifts the
    // centre by 50 to (250, 200); asking for y 250 then shifts the other half. Reading the centre
    // after each call shows that neither setter disturbs the other coordinate.
    suite.Run("SetXPosition and SetYPosition move one half of the centre", [&](Check& c) {
        const Record record =
            RecordWith({{record::RadiusOffset, 100}, {record::AngularVelocityOffset, 0}});
        std::unique_ptr<Run> r = StartRun(c, context, record);
        if (!r) {
            return;
        }
        r->movement->SetXPosition(r->object.Record(), 350);
        c.Equal("centre after SetXPosition 350",
                At(r->Action(action::GetCentreX, 0), r->Action(action::GetCentreY, 0)),
                At(250, 200));
        r->movement->SetYPosition(r->object.Record(), 250);
        c.Equal("centre after SetYPosition 250",
                At(r->Action(action::GetCentreX, 0), r->Action(action::GetCentreY, 0)),
                At(250, 250));
    });

    suite.Run("SetPosition on a stopped movement shows only after Start and Move", [&](Check& c) {
        std::unique_ptr<Run> r =
            StartRun(c, context,
                     RecordWith({{record::RadiusOffset, 100}, {record::AngularVelocityOffset, 0}}));
        if (!r) {
            return;
        }
        // Puts the object at (300, 200) first, so that the stopped Move has a known position to
        // leave unchanged.
        r->StepOnce();
        r->movement->Stop(r->object.Record(), 0);
        r->movement->SetPosition(r->object.Record(), 350, 250);
        // SetPosition has already been called here, yet a stopped Move must answer 0 and leave the
        // old position. The new centre is kept and shows in the first Move after Start, at (350,
        // 250).
        Run::Step got = r->StepOnce();
        c.Equal("stopped Move", std::to_string(got.result) + " " + At(got.x, got.y),
                "0 " + At(300, 200));
        r->movement->Start(r->object.Record());
        got = r->StepOnce();
        c.Equal("Move after Start", std::to_string(got.result) + " " + At(got.x, got.y),
                "1 " + At(350, 250));
    });
}

// Compares two readings of the speed that may differ: GetSpeed follows the HostObject's field,
// while code 2356 reports the movement's own angular step. Reverse turns the sign of the second
// only, so 100 reversed once reads 100 and -100.
void CheckSpeed(Suite& suite, const Context& context) {
    struct Case {
        const char* name;
        std::int32_t speed;
        // How often Reverse is called after SetSpeed; two calls must cancel out.
        int reversals;
        std::int32_t getSpeed;
        // Kept apart from getSpeed because the two can differ in value as well as in sign: a speed
        // of 13 stays 13 in the HostObject but reads back as 12 through the action code.
        std::int32_t actionSpeed;
    };
    const Case cases[] = {
        {"SetSpeed 100", 100, 0, 100, 100},
        {"SetSpeed 13 reads back 12 through the action code", 13, 0, 13, 12},
        {"SetSpeed 100 then Reverse", 100, 1, 100, -100},
        {"SetSpeed 100 then Reverse twice", 100, 2, 100, 100},
        {"SetSpeed -100", -100, 0, -100, -100},
        {"SetSpeed 0", 0, 0, 0, 0},
    };
    suite.Run("SetSpeed, Reverse and GetSpeed", [&](Check& c) {
        for (const Case& one : cases) {
            // A fresh run for each case, so that the reversals of one case cannot change the sign
            // seen by the next.
            std::unique_ptr<Run> r = StartRun(c, context, RecordWith({}));
            if (!r) {
                return;
            }
            r->movement->SetSpeed(r->object.Record(), one.speed);
            for (int i = 0; i < one.reversals; ++i) {
                r->movement->Reverse(r->object.Record());
            }
            // One check covers the whole table, so the case's name goes in front of each message
            // to tell which row failed.
            const std::string what = one.name;
            c.Equal(what + ": HostObject speed", r->object.Speed(), one.speed);
            c.Equal(what + ": GetSpeed", r->movement->GetSpeed(r->object.Record()), one.getSpeed);
            c.Equal(what + ": code 2356", r->Action(action::GetAngularVelocity, 0),
                    one.actionSpeed);
        }
    });

    suite.Run("SetSpeed after a Reverse turns the first way again; 0 stands still", [&](Check& c) {
        std::unique_ptr<Run> r = StartRun(c, context, RecordWith({}));
        if (!r) {
            return;
        }
        // The reversal comes before SetSpeed on purpose: the new speed must replace the reversed
        // direction, giving 100 and not -100.
        r->movement->Reverse(r->object.Record());
        r->movement->SetSpeed(r->object.Record(), 100);
        c.Equal("code 2356", r->Action(action::GetAngularVelocity, 0), 100);
        r->StepOnce();
        const Run::Step second = r->StepOnce();
        // The run starts at angle 0, where y equals the centre's 200. A positive step raises the
        // angle, and since y grows downward the object must then be above the centre. The text is
        // what a failure prints, hence its opposite wording.
        c.Expect(second.y < 200, "the object turned toward larger y: " + At(second.x, second.y));
        r->movement->SetSpeed(r->object.Record(), 0);
        const Run::Step third = r->StepOnce();
        const Run::Step fourth = r->StepOnce();
        // Compares two Moves that both come after the speed became 0, so the check says nothing
        // about where the first of them lands relative to the Move before it.
        c.Equal("position with speed 0", At(fourth.x, fourth.y), At(third.x, third.y));
    });

    suite.Run("GetSpeed reads the HostObject's speed, whoever wrote it", [&](Check& c) {
        std::unique_ptr<Run> r = StartRun(c, context, RecordWith({}));
        if (!r) {
            return;
        }
        // Writes the field directly, past the movement. GetSpeed must report the new -77, while
        // the step keeps the 180 that came from the default record.
        r->object.SetSpeed(-77);
        c.Equal("GetSpeed", r->movement->GetSpeed(r->object.Record()), -77);
        c.Equal("code 2356 keeps the movement's own step", r->Action(action::GetAngularVelocity, 0),
                180);
    });
}

// Stop has to act as a switch and not as a counter: two Stops are undone by one Start, and a
// further Start does no harm.
void CheckStopStart(Suite& suite, const Context& context) {
    suite.Run(
        "Stop twice then Start once moves; Stop and Start change no parameter", [&](Check& c) {
            std::unique_ptr<Run> r =
                StartRun(c, context,
                         RecordWith({{record::SpiralVelocityOffset, 50},
                                     {record::AngularVelocityOffset, U(-90)}}));
            if (!r) {
                return;
            }
            // Takes one Move before the snapshot, so the comparison is made on a movement already
            // under way and not on freshly loaded values.
            r->StepOnce();
            const auto before = r->Parameters();
            const std::int32_t speed = r->object.Speed();
            r->movement->Stop(r->object.Record(), 0);
            // The second Stop passes a different argument word to show that its value makes no
            // difference to the outcome.
            r->movement->Stop(r->object.Record(), 0xFFFFFFFFu);
            c.Equal("Move after two Stops", r->StepOnce().result, 0);
            r->movement->Start(r->object.Record());
            // The snapshot dates from before the stopped Move, so this also shows that such a Move
            // advances neither the angle nor the radius. It has to come before the next StepOnce,
            // which turns and spirals the object again.
            c.Equal("parameters", DescribeParameters(r->Parameters()), DescribeParameters(before));
            c.Equal("speed", r->object.Speed(), speed);
            c.Equal("Move after one Start", r->StepOnce().result, 1);
            r->movement->Start(r->object.Record());
            c.Equal("Move after a second Start", r->StepOnce().result, 1);
        });

    suite.Run(
        "positions 10, 14 to 21 and 24 to 26 change nothing; 21 and 24 to 26 return 0",
        [&](Check& c) {
            std::unique_ptr<Run> r =
                StartRun(c, context, RecordWith({{record::SpiralVelocityOffset, 50}}));
            // The twin only once the first started, so that a refusal is said once.
            std::unique_ptr<Run> twin =
                r ? StartRun(c, context, RecordWith({{record::SpiralVelocityOffset, 50}}))
                  : nullptr;
            if (!(r && twin)) {
                return;
            }
            // Both runs have the same record and take the same steps; only `r` receives the extra
            // calls. Any later difference between them therefore comes from those calls. A step
            // added to one must be added to the other.
            r->StepOnce();
            twin->StepOnce();
            const std::uint32_t object = module_calls::Word(r->object.Record());
            const contract::Operation* twoWords[] = {
                &runMvt::Position10, &runMvt::Position14, &runMvt::Position15, &runMvt::Position16,
                &runMvt::Position17, &runMvt::Position18, &runMvt::Position19, &runMvt::Position20};
            // Each position is called with the real HostObject and then with 0 in its place. The
            // results are not compared; what counts is the state checked below.
            for (const contract::Operation* operation : twoWords) {
                r->movement->Call(*operation, {object, 0xFFFFFFFFu});
                r->movement->Call(*operation, {0, 12345});
            }
            c.Equal(
                "position 21",
                static_cast<std::int32_t>(r->movement->Call(runMvt::Position21, {object, 1, 2})),
                0);
            for (const contract::Operation* operation :
                 {&runMvt::Position24, &runMvt::Position25, &runMvt::Position26}) {
                c.Equal(operation->name,
                        static_cast<std::int32_t>(r->movement->Call(*operation, {object})), 0);
            }
            c.Equal("parameters", DescribeParameters(r->Parameters()),
                    DescribeParameters(twin->Parameters()));
            c.Equal("speed", r->object.Speed(), twin->object.Speed());
            // -1 means that no byte outside the expected fields was changed.
            c.Equal("HostObject bytes written", r->object.FirstForeignWrite(), -1);
            // Parameters can agree while hidden state differs, so one more Move on each run must
            // also give the same result and position.
            const Run::Step mine = r->StepOnce();
            const Run::Step theirs = twin->StepOnce();
            c.Equal("next Move", std::to_string(mine.result) + " " + At(mine.x, mine.y),
                    std::to_string(theirs.result) + " " + At(theirs.x, theirs.y));
        });
}

} // namespace

// Each check starts its own run, so the three groups do not depend on their order.
void CheckControl(Suite& suite, const Context& context) {
    CheckPositions(suite, context);
    CheckSpeed(suite, context);
    CheckStopStart(suite, context);
}

} // namespace orvant::mvxhost::validate
