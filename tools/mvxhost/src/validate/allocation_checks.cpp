// Checks that the module allocates nothing while it steps.
#include "scenario/action_code.h"
#include "validate/areas.h"

namespace validate {

void checkAllocations(Suite& suite, const Context& context) {
    suite.run("no heap allocation by the module during Initialize and 10000 steps", [&](Check& c) {
        if (!c.expect(context.allocations.hooked() > 0,
                      "the module imports no allocator, so its allocations cannot be counted")) {
            return;
        }
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        // Spiralling with resets, so that Reset runs too.
        load(*definition, recordWith({{contract::record::SpiralVelocityOffset, 500},
                                      {contract::record::OnCompletionOffset, 1}}));
        fakes::HostObject object;
        host::Owned<host::RuntimeMovement> movement(
            host::RuntimeMovement(definition->createRunMvt()));
        if (!c.expect(static_cast<bool>(movement), "CreateRunMvt gave null")) {
            return;
        }
        const long allocationsBefore = host::AllocationCounter::allocations();
        const long releasesBefore = host::AllocationCounter::releases();
        movement->initialize(definition->object(), object.record());
        for (int step = 1; step <= 10000; ++step) {
            movement->move(object.record());
            if (step % 1000 == 0) {
                movement->action(object.record(), scenario::action::SetSpiralVelocity, -500);
                movement->setPosition(object.record(), step, -step);
            }
        }
        c.equal("allocations (" + context.allocations.hookedNames() + ")",
                host::AllocationCounter::allocations() - allocationsBefore, 0L);
        c.equal("releases", host::AllocationCounter::releases() - releasesBefore, 0L);
    });
}

} // namespace validate
