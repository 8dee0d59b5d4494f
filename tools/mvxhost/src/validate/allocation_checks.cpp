// Checks that the module allocates nothing while it steps.
#include "scenario/action_code.h"
#include "validate/areas.h"

namespace orvant::mvxhost::validate {

// Counts the module's allocator calls as differences between readings taken before Initialize and
// after the last step.
void CheckAllocations(Suite& suite, const Context& context) {
    suite.Run("no heap allocation by the module during Initialize and 10000 steps", [&](Check& c) {
        // With nothing hooked both differences would be zero whatever the module did, so the check
        // fails here instead of passing unmeasured.
        if (!c.Expect(context.allocations.Hooked() > 0,
                      "the module imports no allocator, so its allocations cannot be counted")) {
            return;
        }
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Spiralling with resets, so that Reset runs too.
        Load(*definition, RecordWith({{contract::record::SpiralVelocityOffset, 500},
                                      {contract::record::OnCompletionOffset, 1}}));
        fakes::HostObject object;
        module_calls::Owned<module_calls::RuntimeMovement> movement(
            module_calls::RuntimeMovement(definition->CreateRunMvt()));
        if (!AllMade(c, NoRuntimeMovement, movement)) {
            return;
        }
        // Read after the definition and the runtime movement exist, so what their creation
        // allocates is left out.
        const long allocationsBefore = module_calls::AllocationCounter::Allocations();
        const long releasesBefore = module_calls::AllocationCounter::Releases();
        movement->Initialize(definition->Object(), object.Record());
        for (int step = 1; step <= 10000; ++step) {
            movement->Move(object.Record());
            // True ten times in the run. At step 3000, for example, the position becomes (3000,
            // -3000), so these calls are held to the same rule as Move.
            if (step % 1000 == 0) {
                movement->Action(object.Record(), scenario::action::SetSpiralVelocity, -500);
                movement->SetPosition(object.Record(), step, -step);
            }
        }
        c.Equal("allocations (" + context.allocations.HookedNames() + ")",
                module_calls::AllocationCounter::Allocations() - allocationsBefore, 0L);
        // Releases are compared separately, since freeing memory obtained before the first reading
        // would not show among the allocations.
        c.Equal("releases", module_calls::AllocationCounter::Releases() - releasesBefore, 0L);
    });
}

} // namespace orvant::mvxhost::validate
