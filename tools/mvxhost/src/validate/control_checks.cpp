// Checks of the controls: Stop, Start, Reverse, Reset, the speed and the position.
#include "scenario/action_code.h"
#include "validate/areas.h"

namespace validate {
namespace {

namespace record = contract::record;
namespace action = scenario::action;
namespace runMvt = contract::run;

std::string at(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

void checkPositions(Suite& suite, const Context& context) {
    struct Case {
        const char* name;
        Record record;
        std::int32_t x;
        std::int32_t y;
        std::int32_t centreX;
        std::int32_t centreY;
        std::int32_t placedX;
        std::int32_t placedY;
    };
    // Angular velocity 0 keeps the angle where the record starts it.
    const Case cases[] = {
        {"centre (200, 200), radius 100, angle 0, to (350, 250)",
         recordWith({{record::RadiusOffset, 100}, {record::AngularVelocityOffset, 0}}), 350, 250,
         250, 250, 350, 250},
        {"centre (200, 200), radius 100, angle 45, to (300, 300)",
         recordWith({{record::RadiusOffset, 100},
                     {record::StartAngleOffset, 45},
                     {record::AngularVelocityOffset, 0}}),
         300, 300, 229, 370, 299, 299},
        {"centre (0, 0), radius 100, angle 45, to (60, -60)",
         recordWith({{record::CentreXOffset, 0},
                     {record::CentreYOffset, 0},
                     {record::RadiusOffset, 100},
                     {record::StartAngleOffset, 45},
                     {record::AngularVelocityOffset, 0}}),
         60, -60, -10, 10, 60, -60},
        {"centre (200, 200), radius 50, angle 90, to (100, 100)",
         recordWith({{record::StartAngleOffset, 90}, {record::AngularVelocityOffset, 0}}), 100, 100,
         99, 150, 99, 100},
    };
    for (const Case& one : cases) {
        suite.run(std::string("SetPosition: ") + one.name, [&](Check& c) {
            std::string why;
            std::unique_ptr<Run> r = startRun(context, one.record, why);
            if (!runsStarted(c, why, r)) {
                return;
            }
            r->object.setX(-1234);
            r->object.setY(-4321);
            const auto before = r->parameters();
            r->movement->setPosition(r->object.record(), one.x, one.y);
            c.equal("HostObject position right after", at(r->object.x(), r->object.y()),
                    at(-1234, -4321));
            auto expected = before;
            expected[0] = one.centreX;
            expected[1] = one.centreY;
            c.equal("parameters", describeParameters(r->parameters()),
                    describeParameters(expected));
            const Run::Step next = r->step();
            c.equal("next Move", at(next.x, next.y), at(one.placedX, one.placedY));
        });
    }

    suite.run("SetXPosition and SetYPosition move one half of the centre", [&](Check& c) {
        const Record record =
            recordWith({{record::RadiusOffset, 100}, {record::AngularVelocityOffset, 0}});
        std::string why;
        std::unique_ptr<Run> r = startRun(context, record, why);
        if (!runsStarted(c, why, r)) {
            return;
        }
        r->movement->setXPosition(r->object.record(), 350);
        c.equal("centre after SetXPosition 350",
                at(r->Action(action::GetCentreX, 0), r->Action(action::GetCentreY, 0)),
                at(250, 200));
        r->movement->setYPosition(r->object.record(), 250);
        c.equal("centre after SetYPosition 250",
                at(r->Action(action::GetCentreX, 0), r->Action(action::GetCentreY, 0)),
                at(250, 250));
    });

    suite.run("SetPosition on a stopped movement shows only after Start and Move", [&](Check& c) {
        std::string why;
        std::unique_ptr<Run> r = startRun(
            context, recordWith({{record::RadiusOffset, 100}, {record::AngularVelocityOffset, 0}}),
            why);
        if (!runsStarted(c, why, r)) {
            return;
        }
        r->step();
        r->movement->stop(r->object.record(), 0);
        r->movement->setPosition(r->object.record(), 350, 250);
        Run::Step got = r->step();
        c.equal("stopped Move", std::to_string(got.result) + " " + at(got.x, got.y),
                "0 " + at(300, 200));
        r->movement->start(r->object.record());
        got = r->step();
        c.equal("Move after Start", std::to_string(got.result) + " " + at(got.x, got.y),
                "1 " + at(350, 250));
    });
}

void checkSpeed(Suite& suite, const Context& context) {
    struct Case {
        const char* name;
        std::int32_t speed;
        int reversals;
        std::int32_t getSpeed;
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
    suite.run("SetSpeed, Reverse and GetSpeed", [&](Check& c) {
        for (const Case& one : cases) {
            std::string why;
            std::unique_ptr<Run> r = startRun(context, recordWith({}), why);
            if (!runsStarted(c, why, r)) {
                return;
            }
            r->movement->setSpeed(r->object.record(), one.speed);
            for (int i = 0; i < one.reversals; ++i) {
                r->movement->reverse(r->object.record());
            }
            const std::string what = one.name;
            c.equal(what + ": HostObject speed", r->object.speed(), one.speed);
            c.equal(what + ": GetSpeed", r->movement->getSpeed(r->object.record()), one.getSpeed);
            c.equal(what + ": code 2356", r->Action(action::GetAngularVelocity, 0),
                    one.actionSpeed);
        }
    });

    suite.run("SetSpeed after a Reverse turns the first way again; 0 stands still", [&](Check& c) {
        std::string why;
        std::unique_ptr<Run> r = startRun(context, recordWith({}), why);
        if (!runsStarted(c, why, r)) {
            return;
        }
        r->movement->reverse(r->object.record());
        r->movement->setSpeed(r->object.record(), 100);
        c.equal("code 2356", r->Action(action::GetAngularVelocity, 0), 100);
        r->step();
        const Run::Step second = r->step();
        c.expect(second.y < 200, "the object turned toward larger y: " + at(second.x, second.y));
        r->movement->setSpeed(r->object.record(), 0);
        const Run::Step third = r->step();
        const Run::Step fourth = r->step();
        c.equal("position with speed 0", at(fourth.x, fourth.y), at(third.x, third.y));
    });

    suite.run("GetSpeed reads the HostObject's speed, whoever wrote it", [&](Check& c) {
        std::string why;
        std::unique_ptr<Run> r = startRun(context, recordWith({}), why);
        if (!runsStarted(c, why, r)) {
            return;
        }
        r->object.setSpeed(-77);
        c.equal("GetSpeed", r->movement->getSpeed(r->object.record()), -77);
        c.equal("code 2356 keeps the movement's own step", r->Action(action::GetAngularVelocity, 0),
                180);
    });
}

void checkStopStart(Suite& suite, const Context& context) {
    suite.run(
        "Stop twice then Start once moves; Stop and Start change no parameter", [&](Check& c) {
            std::string why;
            std::unique_ptr<Run> r = startRun(context,
                                              recordWith({{record::SpiralVelocityOffset, 50},
                                                          {record::AngularVelocityOffset, u(-90)}}),
                                              why);
            if (!runsStarted(c, why, r)) {
                return;
            }
            r->step();
            const auto before = r->parameters();
            const std::int32_t speed = r->object.speed();
            r->movement->stop(r->object.record(), 0);
            r->movement->stop(r->object.record(), 0xFFFFFFFFu);
            c.equal("Move after two Stops", r->step().result, 0);
            r->movement->start(r->object.record());
            c.equal("parameters", describeParameters(r->parameters()), describeParameters(before));
            c.equal("speed", r->object.speed(), speed);
            c.equal("Move after one Start", r->step().result, 1);
            r->movement->start(r->object.record());
            c.equal("Move after a second Start", r->step().result, 1);
        });

    suite.run(
        "positions 10, 14 to 21 and 24 to 26 change nothing; 21 and 24 to 26 return 0",
        [&](Check& c) {
            std::string why;
            std::unique_ptr<Run> r =
                startRun(context, recordWith({{record::SpiralVelocityOffset, 50}}), why);
            std::unique_ptr<Run> twin =
                startRun(context, recordWith({{record::SpiralVelocityOffset, 50}}), why);
            if (!runsStarted(c, why, r, twin)) {
                return;
            }
            r->step();
            twin->step();
            const std::uint32_t object = host::word(r->object.record());
            const contract::Operation* twoWords[] = {
                &runMvt::Position10, &runMvt::Position14, &runMvt::Position15, &runMvt::Position16,
                &runMvt::Position17, &runMvt::Position18, &runMvt::Position19, &runMvt::Position20};
            for (const contract::Operation* operation : twoWords) {
                r->movement->call(*operation, {object, 0xFFFFFFFFu});
                r->movement->call(*operation, {0, 12345});
            }
            c.equal(
                "position 21",
                static_cast<std::int32_t>(r->movement->call(runMvt::Position21, {object, 1, 2})),
                0);
            for (const contract::Operation* operation :
                 {&runMvt::Position24, &runMvt::Position25, &runMvt::Position26}) {
                c.equal(operation->name,
                        static_cast<std::int32_t>(r->movement->call(*operation, {object})), 0);
            }
            c.equal("parameters", describeParameters(r->parameters()),
                    describeParameters(twin->parameters()));
            c.equal("speed", r->object.speed(), twin->object.speed());
            c.equal("HostObject bytes written", r->object.firstForeignWrite(), -1);
            const Run::Step mine = r->step();
            const Run::Step theirs = twin->step();
            c.equal("next Move", std::to_string(mine.result) + " " + at(mine.x, mine.y),
                    std::to_string(theirs.result) + " " + at(theirs.x, theirs.y));
        });
}

} // namespace

void checkControl(Suite& suite, const Context& context) {
    checkPositions(suite, context);
    checkSpeed(suite, context);
    checkStopStart(suite, context);
}

} // namespace validate
