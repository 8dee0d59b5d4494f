// Checks of CreateRunMvt, Initialize and the runtime movement's ends.
#include "contract/property_table.h"
#include "scenario/action_code.h"
#include "validate/areas.h"

namespace validate {
namespace {

namespace record = contract::record;
namespace action = scenario::action;
namespace runMvt = contract::run;

void checkCreation(Suite& suite, const Context& context) {
    suite.run("CreateRunMvt gives distinct runtime movements", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        host::Owned<host::RuntimeMovement> first(host::RuntimeMovement(definition->createRunMvt()));
        host::Owned<host::RuntimeMovement> second(
            host::RuntimeMovement(definition->createRunMvt()));
        if (c.expect(first && second, "CreateRunMvt gave null")) {
            c.expect(first->object() != second->object(), "the same object twice");
            c.expect(first->object() != definition->object(), "CreateRunMvt gave the definition");
        }
    });

    suite.run("Initialize from the default definition", [&](Check& c) {
        std::string why;
        std::unique_ptr<Run> r = startRun(context, recordWith({}), why);
        if (!runsStarted(c, why, r)) {
            return;
        }
        c.equal("HostObject speed", r->object.speed(), 180);
        c.equal("HostObject x before any Move", r->object.x(), 0);
        c.equal("HostObject y before any Move", r->object.y(), 0);
        c.equal("other HostObject bytes written", r->object.firstForeignWrite(), -1);
        c.equal("parameters", describeParameters(r->parameters()),
                describeParameters({200, 200, 180, 0, 50, 0, 5, 500}));
        c.equal("GetSpeed", r->movement->getSpeed(r->object.record()), 180);
        c.equal("position 4", static_cast<std::int32_t>(r->movement->call(runMvt::Position4, {})),
                1);
        const Run::Step first = r->step();
        c.equal("first Move",
                std::to_string(first.result) + " (" + std::to_string(first.x) + ", " +
                    std::to_string(first.y) + ")",
                std::string("1 (250, 200)"));
        c.equal("definition afterwards", r->definition->isEqual(*newDefinition(context)), 1);
    });

    suite.run(
        "Initialize reads the settings (signed, unsigned) as the record holds them", [&](Check& c) {
            struct Case {
                const char* what;
                Record record;
                std::int32_t speed;
                std::array<std::int32_t, 8> parameters;
            };
            const Case cases[] = {
                {"angular velocity -180, spiral -75",
                 recordWith({{record::AngularVelocityOffset, u(-180)},
                             {record::SpiralVelocityOffset, u(-75)}}),
                 -180,
                 {200, 200, -180, 0, 50, -75, 5, 500}},
                {"centre (-7, 16001), band 300 to 100, angular velocity 100, spiral 1",
                 recordWith({{record::CentreXOffset, u(-7)},
                             {record::CentreYOffset, 16001},
                             {record::MinSpiralRadiusOffset, 300},
                             {record::MaxSpiralRadiusOffset, 100},
                             {record::AngularVelocityOffset, 100},
                             {record::SpiralVelocityOffset, 1}}),
                 100,
                 {-7, 16001, 100, 0, 50, 1, 300, 100}},
                {"start angle 30, radius 120, angular velocity 13",
                 recordWith({{record::StartAngleOffset, 30},
                             {record::RadiusOffset, 120},
                             {record::AngularVelocityOffset, 13}}),
                 13,
                 {200, 200, 12, 30, 120, 0, 5, 500}},
                {"start angle 360 stays TwoPi",
                 recordWith({{record::StartAngleOffset, 360}}),
                 180,
                 {200, 200, 180, 360, 50, 0, 5, 500}},
            };
            for (const Case& one : cases) {
                std::string why;
                std::unique_ptr<Run> r = startRun(context, one.record, why);
                if (!runsStarted(c, why, r)) {
                    return;
                }
                c.equal(std::string(one.what) + ": speed", r->object.speed(), one.speed);
                c.equal(std::string(one.what) + ": parameters", describeParameters(r->parameters()),
                        describeParameters(one.parameters));
            }
            std::string why;
            std::unique_ptr<Run> r =
                startRun(context, recordWith({{record::StartAngleOffset, 0xFFFFFFFFu}}), why);
            if (runsStarted(c, why, r)) {
                // 74961320.56 radians: 4294967295 degrees, reported in its low 32 bits.
                const std::int32_t angle = r->Action(action::GetAngle, 0);
                c.expect(angle == -1 || angle == -2, "start angle 4294967295 reads back as " +
                                                         std::to_string(angle) +
                                                         ", not as 4294967295 degrees");
            }
        });

    suite.run("Initialize: the flags word equal to 1 alone starts moving", [&](Check& c) {
        struct Case {
            std::uint32_t flags;
            std::int32_t moves;
        };
        for (const Case& one :
             {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{0x80000001u, 0}}) {
            std::string why;
            std::unique_ptr<Run> r =
                startRun(context, recordWith({{record::FlagsOffset, one.flags}}), why);
            if (!runsStarted(c, why, r)) {
                return;
            }
            c.equal("first Move with flags " + hex(one.flags), r->step().result, one.moves);
        }
    });
}

void checkReinitialize(Suite& suite, const Context& context) {
    suite.run(
        "Initialize again sets everything afresh from the definition it is given", [&](Check& c) {
            std::string why;
            std::unique_ptr<Run> r = startRun(context, recordWith({{record::FlagsOffset, 0}}), why);
            if (!runsStarted(c, why, r)) {
                return;
            }
            r->Action(action::SetRadius, 90);
            r->Action(action::SetCentreX, 0);
            host::Owned<host::Definition> other = newDefinition(context);
            load(*other, recordWith({{record::AngularVelocityOffset, 100}}));
            r->movement->initialize(other->object(), r->object.record());
            c.equal("speed", r->object.speed(), 100);
            c.equal("parameters", describeParameters(r->parameters()),
                    describeParameters({200, 200, 100, 0, 50, 0, 5, 500}));
            c.equal("first Move result", r->step().result, 1);
            r->movement.reset();
        });

    suite.run(
        "Reset (from Move) rereads the definition; flags and onCompletion wait for Initialize",
        [&](Check& c) {
            // Radius 498, spiral 100: the second step leaves the band and resets.
            std::string why;
            std::unique_ptr<Run> r = startRun(context,
                                              recordWith({{record::RadiusOffset, 498},
                                                          {record::SpiralVelocityOffset, 100},
                                                          {record::OnCompletionOffset, 1}}),
                                              why);
            if (!runsStarted(c, why, r)) {
                return;
            }
            r->movement->setSpeed(r->object.record(), 100);
            r->movement->setPosition(r->object.record(), 0, 0);
            // Edit the definition: a new radius and centre, flags 0, onCompletion stop.
            load(*r->definition, recordWith({{record::RadiusOffset, 60},
                                             {record::CentreXOffset, 100},
                                             {record::SpiralVelocityOffset, 100},
                                             {record::FlagsOffset, 0},
                                             {record::OnCompletionOffset, 0}}));
            r->step();
            r->step();
            c.equal("parameters after the reset", describeParameters(r->parameters()),
                    describeParameters({100, 200, 180, 0, 60, 100, 5, 500}));
            c.equal("speed kept by the reset", r->object.speed(), 100);
            c.equal("GetSpeed", r->movement->getSpeed(r->object.record()), 100);
            const Run::Step next = r->step();
            c.equal("next Move (still moving, start point)",
                    std::to_string(next.result) + " (" + std::to_string(next.x) + ", " +
                        std::to_string(next.y) + ")",
                    std::string("1 (160, 200)"));
        });
}

void checkIndependence(Suite& suite, const Context& context) {
    suite.run("two runtime movements of one definition are independent", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        TwinRuns twins(*definition);
        if (!c.expect(twins.ready(), "CreateRunMvt gave null")) {
            return;
        }
        fakes::HostObject& firstObject = twins.firstObject;
        fakes::HostObject& secondObject = twins.secondObject;
        host::Owned<host::RuntimeMovement>& first = twins.first;
        host::Owned<host::RuntimeMovement>& second = twins.second;
        first->action(firstObject.record(), action::SetRadius, 10);
        first->move(firstObject.record());
        second->move(secondObject.record());
        c.equal("second movement's first position", secondObject.x(), 250);
        first.reset();
        second->move(secondObject.record());
        c.equal("second after the first was deleted", secondObject.y(), 196);
        c.equal("definition", definition->isEqual(*newDefinition(context)), 1);
    });

    suite.run("runtime Delete and destructor with flags 1 release the movement", [&](Check& c) {
        if (!c.expect(context.allocations.hooked() > 0,
                      "the module imports no allocator, so its releases cannot be counted")) {
            return;
        }
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        for (int viaDestructor = 0; viaDestructor <= 1; ++viaDestructor) {
            fakes::HostObject object;
            const long allocationsBefore = host::AllocationCounter::allocations();
            const long releasesBefore = host::AllocationCounter::releases();
            host::RuntimeMovement movement(definition->createRunMvt());
            if (!c.expect(static_cast<bool>(movement), "CreateRunMvt gave null")) {
                return;
            }
            movement.initialize(definition->object(), object.record());
            movement.move(object.record());
            const long allocated = host::AllocationCounter::allocations() - allocationsBefore;
            if (viaDestructor == 1) {
                movement.destroy(1);
            } else {
                movement.deleteObject();
            }
            c.equal(viaDestructor == 1 ? "blocks released by the destructor"
                                       : "blocks released by Delete",
                    host::AllocationCounter::releases() - releasesBefore, allocated);
            c.equal("blocks allocated", allocated, 1L);
        }
        c.equal("definition", definition->isEqual(*newDefinition(context)), 1);
    });
}

} // namespace

void checkRuntimeLifecycle(Suite& suite, const Context& context) {
    checkCreation(suite, context);
    checkReinitialize(suite, context);
    checkIndependence(suite, context);
}

} // namespace validate
