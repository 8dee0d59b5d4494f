// The contract suite's checks of a definition's life: create, copy, compare, delete.
#include "validate/contract_areas.h"

namespace orvant::mvxhost::validate {
namespace {

// Creates a definition, ends it with `end`, and compares what the module's allocator saw.
void CheckRelease(Suite& suite, const Context& context, const std::string& name,
                  void (*end)(const module_calls::Definition&)) {
    // The lambda captures name, end and the rest by reference, so Run has to call it before
    // CheckRelease returns.
    suite.Run(name + context.label, [&](Check& c) {
        // Without a hooked allocator nothing would be counted, and 0 released against 0 allocated
        // could pass as a match, so the check fails here first.
        if (!c.Expect(context.allocations.Hooked() > 0,
                      "the module imports no allocator, so its releases cannot be counted")) {
            return;
        }
        // The counters are running totals, so both are read before creation and only the
        // differences are used.
        const long allocationsBefore = module_calls::AllocationCounter::Allocations();
        const long releasesBefore = module_calls::AllocationCounter::Releases();
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Read before end runs, so the expected number is what creation took. If creation took 3
        // blocks, the releases must have risen by 3 at the comparison below.
        const long allocated = module_calls::AllocationCounter::Allocations() - allocationsBefore;
        end(*definition);
        // The object is already destroyed, so the owner has to let go of it. A second delete at
        // the end of the scope would act on freed memory.
        definition.Release();
        c.Equal("blocks released", module_calls::AllocationCounter::Releases() - releasesBefore,
                allocated);
    });
}

} // namespace

void CheckContractDefinition(Suite& suite, const Context& context) {
    suite.Run("two definitions are distinct; each IsEqual itself and the other" + context.label,
              [&](Check& c) {
                  module_calls::Owned<module_calls::Definition> first = NewDefinition(c, context);
                  module_calls::Owned<module_calls::Definition> second = NewDefinition(c, context);
                  if (!first || !second) {
                      return;
                  }
                  // A module that handed out one shared object would pass both IsEqual tests below
                  // trivially, so the addresses are compared first.
                  c.Expect(first->Object() != second->Object(), "the same object twice");
                  c.Equal("IsEqual with itself", first->IsEqual(*first), 1);
                  c.Equal("IsEqual of two new definitions", first->IsEqual(*second), 1);
              });
    suite.Run("GetModuleInstance is the module's handle" + context.label, [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (definition) {
            c.Equal("GetModuleInstance", static_cast<const void*>(definition->ModuleInstance()),
                    static_cast<const void*>(context.module.Handle()));
        }
    });
    suite.Run(
        "Clone gives a distinct definition equal to its source, with its record" + context.label,
        [&](Check& c) {
            module_calls::Owned<module_calls::Definition> source = NewDefinition(c, context);
            if (!source) {
                return;
            }
            module_calls::Owned<module_calls::Definition> copy(source->Clone());
            if (!AllMade(c, NoClone, copy)) {
                return;
            }
            c.Expect(copy->Object() != source->Object(), "Clone gave the source itself");
            // Equality is asked from both sides, because an IsEqual that looks at only part of its
            // argument can answer differently each way.
            c.Equal("copy IsEqual source", copy->IsEqual(*source), 1);
            c.Equal("source IsEqual copy", source->IsEqual(*copy), 1);
            // Comparing the saved bytes also catches a setting that Clone drops and IsEqual does
            // not look at.
            c.Expect(SavedRecord(*copy) == SavedRecord(*source), "the copy saves another record");
        });
    CheckRelease(suite, context, "Delete (position 3) releases all the definition took",
                 [](const module_calls::Definition& definition) { definition.DeleteObject(); });
    // With flags 1 the destructor is expected to free the object's own block too, so the same
    // count applies as for Delete.
    CheckRelease(suite, context,
                 "destructor (position 1) with flags 1 releases all the definition took",
                 [](const module_calls::Definition& definition) { definition.Destroy(1); });
}

} // namespace orvant::mvxhost::validate
