// Checks of CreateRunMvt, Initialize and the runtime movement's ends.
#include "contract/property_table.h"
#include "scenario/action_code.h"
#include "validate/areas.h"

namespace orvant::mvxhost::validate {
namespace {

namespace record = contract::record;
namespace action = scenario::action;
namespace runMvt = contract::run;

// Takes runtime movements through creation, Initialize, Move, reset and release, and compares what
// they report with listed numbers. A check makes a definition with NewDefinition or a ready run
// with StartRun, then reads the state back through the host object's speed and position and
// through the parameter list. That list has a fixed order: centre x, centre y, angular velocity,
// angle, radius, spiral velocity, smallest radius, largest radius. The check bodies capture their
// caller's locals by reference, so they must not be kept after Suite::Run returns.
void CheckCreation(Suite& suite, const Context& context) {
    suite.Run("CreateRunMvt gives distinct runtime movements", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Both movements have to be alive when their addresses are compared. If the first were
        // released before the second was made, the allocator could hand out the same block again
        // and equal addresses would prove nothing.
        module_calls::Owned<module_calls::RuntimeMovement> first(
            module_calls::RuntimeMovement(definition->CreateRunMvt()));
        module_calls::Owned<module_calls::RuntimeMovement> second(
            module_calls::RuntimeMovement(definition->CreateRunMvt()));
        if (AllMade(c, NoRuntimeMovement, first, second)) {
            c.Expect(first->Object() != second->Object(), "the same object twice");
            c.Expect(first->Object() != definition->Object(), "CreateRunMvt gave the definition");
        }
    });

    suite.Run("Initialize from the default definition", [&](Check& c) {
        std::unique_ptr<Run> r = StartRun(c, context, RecordWith({}));
        if (!r) {
            return;
        }
        c.Equal("HostObject speed", r->object.Speed(), 180);
        // The centre is (200, 200) and the radius 50, so a placed object would stand at (250,
        // 200). Reading 0 here shows that Initialize sets the speed but leaves placing to the
        // first Move.
        c.Equal("HostObject x before any Move", r->object.X(), 0);
        c.Equal("HostObject y before any Move", r->object.Y(), 0);
        c.Equal("other HostObject bytes written", r->object.FirstForeignWrite(), -1);
        c.Equal("parameters", DescribeParameters(r->Parameters()),
                DescribeParameters({200, 200, 180, 0, 50, 0, 5, 500}));
        c.Equal("GetSpeed", r->movement->GetSpeed(r->object.Record()), 180);
        c.Equal("position 4", static_cast<std::int32_t>(r->movement->Call(runMvt::Position4, {})),
                1);
        const Run::Step first = r->StepOnce();
        c.Equal("first Move",
                std::to_string(first.result) + " (" + std::to_string(first.x) + ", " +
                    std::to_string(first.y) + ")",
                std::string("1 (250, 200)"));
        // Compared with a fresh definition after both Initialize and a Move, so a write to the
        // definition by either one shows up here.
        c.Equal("definition afterwards", r->definition->IsEqual(*NewDefinition(c, context)), 1);
    });

    suite.Run(
        "Initialize reads the settings (signed, unsigned) as the record holds them", [&](Check& c) {
            // The speed has its own column because it can differ from the angular velocity in the
            // parameters: the third case gives 13 and 12.
            struct Case {
                const char* what;
                Record record;
                std::int32_t speed;
                std::array<std::int32_t, 8> parameters;
            };
            // Each case guards one way of reading the record. Negative velocities and a negative
            // centre must keep their sign. The band 300 to 100 must come back in that order, not
            // sorted. Angular velocity 13 reads back as 12 in the parameters while the object's
            // speed stays 13. A start angle of 360 must stay 360 and not fold to 0.
            const Case cases[] = {
                {"angular velocity -180, spiral -75",
                 RecordWith({{record::AngularVelocityOffset, U(-180)},
                             {record::SpiralVelocityOffset, U(-75)}}),
                 -180,
                 {200, 200, -180, 0, 50, -75, 5, 500}},
                {"centre (-7, 16001), band 300 to 100, angular velocity 100, spiral 1",
                 RecordWith({{record::CentreXOffset, U(-7)},
                             {record::CentreYOffset, 16001},
                             {record::MinSpiralRadiusOffset, 300},
                             {record::MaxSpiralRadiusOffset, 100},
                             {record::AngularVelocityOffset, 100},
                             {record::SpiralVelocityOffset, 1}}),
                 100,
                 {-7, 16001, 100, 0, 50, 1, 300, 100}},
                {"start angle 30, radius 120, angular velocity 13",
                 RecordWith({{record::StartAngleOffset, 30},
                             {record::RadiusOffset, 120},
                             {record::AngularVelocityOffset, 13}}),
                 13,
                 {200, 200, 12, 30, 120, 0, 5, 500}},
                {"start angle 360 stays TwoPi",
                 RecordWith({{record::StartAngleOffset, 360}}),
                 180,
                 {200, 200, 180, 360, 50, 0, 5, 500}},
            };
            for (const Case& one : cases) {
                std::unique_ptr<Run> r = StartRun(c, context, one.record);
                // A failed start ends the whole check, including the large start angle tried after
                // the table.
                if (!r) {
                    return;
                }
                c.Equal(std::string(one.what) + ": speed", r->object.Speed(), one.speed);
                c.Equal(std::string(one.what) + ": parameters", DescribeParameters(r->Parameters()),
                        DescribeParameters(one.parameters));
            }
            // Stands apart from the table because two answers pass: -1 is the low 32 bits of
            // 4294967295, and -2 those of 4294967294, in case the way through radians loses a
            // degree.
            std::unique_ptr<Run> r =
                StartRun(c, context, RecordWith({{record::StartAngleOffset, 0xFFFFFFFFu}}));
            if (r) {
                // 74961320.56 radians: 4294967295 degrees, reported in its low 32 bits.
                const std::int32_t angle = r->Action(action::GetAngle, 0);
                c.Expect(angle == -1 || angle == -2, "start angle 4294967295 reads back as " +
                                                         std::to_string(angle) +
                                                         ", not as 4294967295 degrees");
            }
        });

    suite.Run("Initialize: the flags word equal to 1 alone starts moving", [&](Check& c) {
        struct Case {
            std::uint32_t flags;
            std::int32_t moves;
        };
        // The values tell an equality test from looser ones. Flags 2 would start a movement that
        // tests for non-zero, while 3 and 0x80000001 would start one that tests the lowest bit
        // alone. Both kinds must give 0 from the first Move.
        for (const Case& one :
             {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{0x80000001u, 0}}) {
            std::unique_ptr<Run> r =
                StartRun(c, context, RecordWith({{record::FlagsOffset, one.flags}}));
            if (!r) {
                return;
            }
            c.Equal("first Move with flags " + Hex(one.flags), r->StepOnce().result, one.moves);
        }
    });
}

// Separates a second Initialize, which takes over everything from the definition passed to it,
// from the reset that Move makes at the band edge, which takes over just a part.
void CheckReinitialize(Suite& suite, const Context& context) {
    suite.Run(
        "Initialize again sets everything afresh from the definition it is given", [&](Check& c) {
            std::unique_ptr<Run> r = StartRun(c, context, RecordWith({{record::FlagsOffset, 0}}));
            if (!r) {
                return;
            }
            // The run starts stopped, with flags 0, and its radius and centre are changed here.
            // Had Initialize kept any of this, the parameters would show 90 or 0 in place of 50
            // and 200, or the first Move would give 0.
            r->Action(action::SetRadius, 90);
            r->Action(action::SetCentreX, 0);
            module_calls::Owned<module_calls::Definition> other = NewDefinition(c, context);
            Load(*other, RecordWith({{record::AngularVelocityOffset, 100}}));
            r->movement->Initialize(other->Object(), r->object.Record());
            c.Equal("speed", r->object.Speed(), 100);
            c.Equal("parameters", DescribeParameters(r->Parameters()),
                    DescribeParameters({200, 200, 100, 0, 50, 0, 5, 500}));
            c.Equal("first Move result", r->StepOnce().result, 1);
            // Releases the movement while the definition it was last initialized from still
            // exists. Locals die in reverse order, so without this line `other` would go before
            // the movement held by `r`.
            r->movement.Reset();
        });

    suite.Run(
        "Reset (from Move) rereads the definition; flags and onCompletion wait for Initialize",
        [&](Check& c) {
            // Radius 498, spiral 100: the second step leaves the band and resets.
            std::unique_ptr<Run> r = StartRun(c, context,
                                              RecordWith({{record::RadiusOffset, 498},
                                                          {record::SpiralVelocityOffset, 100},
                                                          {record::OnCompletionOffset, 1}}));
            if (!r) {
                return;
            }
            // Makes the object's speed differ from the definition's 180, so that the checks after
            // the reset can tell a kept speed from one that was read again.
            r->movement->SetSpeed(r->object.Record(), 100);
            r->movement->SetPosition(r->object.Record(), 0, 0);
            // Edit the definition: a new radius and centre, flags 0, onCompletion stop.
            Load(*r->definition, RecordWith({{record::RadiusOffset, 60},
                                             {record::CentreXOffset, 100},
                                             {record::SpiralVelocityOffset, 100},
                                             {record::FlagsOffset, 0},
                                             {record::OnCompletionOffset, 0}}));
            // A spiral velocity of 100 adds 2 to the radius in a step. The first step takes 498 to
            // 500, which is still inside the band, and the second takes it to 502, which is
            // outside. The reset happens at the end of that second step, under the onCompletion 1
            // read by Initialize, although the definition now says 0.
            r->StepOnce();
            r->StepOnce();
            c.Equal("parameters after the reset", DescribeParameters(r->Parameters()),
                    DescribeParameters({100, 200, 180, 0, 60, 100, 5, 500}));
            // The parameters are back at angular velocity 180 from the definition, yet the object
            // still reports 100: the reset does not write the speed to the object.
            c.Equal("speed kept by the reset", r->object.Speed(), 100);
            c.Equal("GetSpeed", r->movement->GetSpeed(r->object.Record()), 100);
            // The new centre (100, 200) and radius 60 at angle 0 give (160, 200). The result 1
            // shows that the edited flags 0 were not taken over, since they would have stopped the
            // movement.
            const Run::Step next = r->StepOnce();
            c.Equal("next Move (still moving, start point)",
                    std::to_string(next.result) + " (" + std::to_string(next.x) + ", " +
                        std::to_string(next.y) + ")",
                    std::string("1 (160, 200)"));
        });
}

// Checks that movements share no state with each other and that their release returns what they
// allocated.
void CheckIndependence(Suite& suite, const Context& context) {
    suite.Run("two runtime movements of one definition are independent", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Declared after the definition, so the twins are destroyed before the definition they
        // were made from.
        TwinRuns twins(*definition);
        if (!AllMade(c, NoRuntimeMovement, twins.Ready())) {
            return;
        }
        fakes::HostObject& firstObject = twins.firstObject;
        fakes::HostObject& secondObject = twins.secondObject;
        module_calls::Owned<module_calls::RuntimeMovement>& first = twins.first;
        module_calls::Owned<module_calls::RuntimeMovement>& second = twins.second;
        // Radius 10 would put an object at x 210. The second movement must still reach 250, its
        // own centre 200 plus radius 50.
        first->Action(firstObject.Record(), action::SetRadius, 10);
        first->Move(firstObject.Record());
        second->Move(secondObject.Record());
        c.Equal("second movement's first position", secondObject.X(), 250);
        // Deleting one twin between two moves of the other would expose shared storage. The second
        // twin must go on to its next point, where y is 200 - 50 * sin(3.6 degrees), about 196.9,
        // cut to 196.
        first.Reset();
        second->Move(secondObject.Record());
        c.Equal("second after the first was deleted", secondObject.Y(), 196);
        c.Equal("definition", definition->IsEqual(*NewDefinition(c, context)), 1);
    });

    suite.Run("runtime Delete and destructor with flags 1 release the movement", [&](Check& c) {
        // With no allocator hooked the counters would stand still, and 0 released against 0
        // allocated would look like a match.
        if (!c.Expect(context.allocations.Hooked() > 0,
                      "the module imports no allocator, so its releases cannot be counted")) {
            return;
        }
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        for (int viaDestructor = 0; viaDestructor <= 1; ++viaDestructor) {
            fakes::HostObject object;
            // Both counts are taken before CreateRunMvt, so the movement's own block falls inside
            // the measured span.
            const long allocationsBefore = module_calls::AllocationCounter::Allocations();
            const long releasesBefore = module_calls::AllocationCounter::Releases();
            // Held outside Owned, because the loop makes the release itself, by a different route
            // in each pass.
            module_calls::RuntimeMovement movement(definition->CreateRunMvt());
            if (!AllMade(c, NoRuntimeMovement, movement)) {
                return;
            }
            movement.Initialize(definition->Object(), object.Record());
            movement.Move(object.Record());
            // Read before the release, so it covers creation, Initialize and Move but nothing that
            // the release might allocate.
            const long allocated =
                module_calls::AllocationCounter::Allocations() - allocationsBefore;
            if (viaDestructor == 1) {
                movement.Destroy(1);
            } else {
                movement.DeleteObject();
            }
            c.Equal(viaDestructor == 1 ? "blocks released by the destructor"
                                       : "blocks released by Delete",
                    module_calls::AllocationCounter::Releases() - releasesBefore, allocated);
            // Equal counts alone would also pass at 0 and 0. Requiring exactly one block proves
            // that the release was really seen.
            c.Equal("blocks allocated", allocated, 1L);
        }
        // Comes after the loop because NewDefinition may allocate too, which would disturb the
        // counts if done inside a measured span.
        c.Equal("definition", definition->IsEqual(*NewDefinition(c, context)), 1);
    });
}

} // namespace

// The three groups share no run or definition, so their order can change without changing a
// result.
void CheckRuntimeLifecycle(Suite& suite, const Context& context) {
    CheckCreation(suite, context);
    CheckReinitialize(suite, context);
    CheckIndependence(suite, context);
}

} // namespace orvant::mvxhost::validate
