// Checks of the definition's answers, its copies and its release.
#include "contract/exports.h"
#include "validate/areas.h"

namespace orvant::mvxhost::validate {
namespace {

using contract::Operation;
namespace mvt = contract::mvt;

void CheckAnswers(Suite& suite, const Context& context) {
    suite.Run("MovesAtStart of a new definition is 1", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (definition) {
            c.Equal("MovesAtStart", definition->MovesAtStart(), 1);
        }
    });

    // The low 16 bits must match one of the four codes exactly. 0x10A00 has the low half 0x0A00
    // and is accepted; 0x04000000 has the low half 0 and is not. 0x0401 and 0xFFFF contain
    // accepted bits but are refused, which rules out a test by mask.
    suite.Run(
        "AcceptsCode is 1 for 0x0400, 0x0500, 0x0600, 0x0A00 alone, high half ignored",
        [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            struct Case {
                std::uint32_t code;
                std::int32_t accepted;
            };
            const Case cases[] = {{0x0400, 1},  {0x0500, 1},      {0x0600, 1},     {0x0A00, 1},
                                  {0x10A00, 1}, {0xFFFF0400u, 1}, {0, 0},          {0x0401, 0},
                                  {0x0700, 0},  {0x0800, 0},      {0x04000000, 0}, {0xFFFF, 0}};
            for (const Case& one : cases) {
                c.Equal("AcceptsCode(" + Hex(one.code) + ")", definition->AcceptsCode(one.code),
                        one.accepted);
            }
        });

    suite.Run("GetModuleInstance is the module's handle", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (definition) {
            // Both handles are cast to plain pointers so that Equal compares addresses of the same
            // type.
            c.Equal("GetModuleInstance", static_cast<const void*>(definition->ModuleInstance()),
                    static_cast<const void*>(context.module.Handle()));
        }
    });

    // Calls ten positions on one definition and leaves a second one alone. The second is the
    // reference for the final IsEqual, which shows that none of the calls changed the first.
    suite.Run("positions left at their defaults: 2, 5, 8, 15 to 18, 20, 21, 23", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        module_calls::Owned<module_calls::Definition> untouched = NewDefinition(c, context);
        if (!(definition && untouched)) {
            return;
        }
        struct Case {
            const Operation& operation;
            // False for positions 2, 18 and 21, whose returned word is ignored; their `result` of
            // 0 only fills the row.
            bool hasResult;
            std::int32_t result;
        };
        const Case cases[] = {
            {mvt::Position2, false, 0},  {mvt::Position5, true, 0},  {mvt::Position8, true, 1},
            {mvt::Position15, true, 1},  {mvt::Position16, true, 0}, {mvt::Position17, true, 0},
            {mvt::Position18, false, 0}, {mvt::Position20, true, 0}, {mvt::Position21, false, 0},
            {mvt::Position23, true, 0},
        };
        for (const Case& one : cases) {
            std::uint32_t result = 0;
            // The list must hold as many words as the operation takes. Operations with three words
            // reach the default branch, so one with four would need a case of its own. The values
            // are arbitrary and point to nothing made here.
            switch (one.operation.argumentWords) {
            case 0:
                result = definition->Call(one.operation, {});
                break;
            case 1:
                result = definition->Call(one.operation, {0x1234});
                break;
            case 2:
                result = definition->Call(one.operation, {0x1234, 0xFFFFFFFFu});
                break;
            default:
                result = definition->Call(one.operation, {0x1234, 0xFFFFFFFFu, 7});
                break;
            }
            if (one.hasResult) {
                c.Equal(one.operation.name, static_cast<std::int32_t>(result), one.result);
            }
        }
        // Made once after the whole table, so a failure tells that some call changed the
        // definition, but not which one.
        c.Equal("IsEqual with an untouched definition afterwards", definition->IsEqual(*untouched),
                1);
    });
}

void CheckCopies(Suite& suite, const Context& context) {
    suite.Run("IsEqual of a definition with itself is 1", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (definition) {
            c.Equal("IsEqual", definition->IsEqual(*definition), 1);
        }
    });
    // A clone has to be a second object with the same contents. The address test comes first
    // because a Clone that returned its source would pass both IsEqual comparisons.
    suite.Run("Clone gives a distinct definition equal to its source", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> source = NewDefinition(c, context);
        if (!source) {
            return;
        }
        module_calls::Owned<module_calls::Definition> copy(source->Clone());
        if (!AllMade(c, NoClone, copy)) {
            return;
        }
        c.Expect(copy->Object() != source->Object(), "Clone gave the source itself");
        c.Equal("copy IsEqual source", copy->IsEqual(*source), 1);
        // IsEqual is asked in both directions, since each definition answers with its own method
        // and one could differ from the other.
        c.Equal("source IsEqual copy", source->IsEqual(*copy), 1);
        // The module handle is checked by itself, so the result does not depend on IsEqual taking
        // it into account.
        c.Equal("copy's GetModuleInstance", static_cast<const void*>(copy->ModuleInstance()),
                static_cast<const void*>(context.module.Handle()));
    });
}

// Creates a definition, ends it with `end`, and compares what the module's
// allocator saw.
void CheckRelease(Suite& suite, const Context& context, const std::string& name,
                  void (*end)(const module_calls::Definition&)) {
    suite.Run(name, [&](Check& c) {
        // Without a hooked allocator both counts would stay at 0 and the comparison below would
        // mean nothing, so the check fails here instead.
        if (!c.Expect(context.allocations.Hooked() > 0,
                      "the module imports no allocator, so its releases cannot be counted")) {
            return;
        }
        // The counters are running totals that other checks have already raised, so only the
        // differences from these two values matter.
        const long allocationsBefore = module_calls::AllocationCounter::Allocations();
        const long releasesBefore = module_calls::AllocationCounter::Releases();
        module_calls::Owned<module_calls::Definition> made = NewDefinition(c, context);
        if (!made) {
            return;
        }
        // Read before `end` runs, so it covers creation alone. A block that `end` both allocated
        // and freed would appear among the releases only and make the counts differ.
        const long allocated = module_calls::AllocationCounter::Allocations() - allocationsBefore;
        // Takes the definition out of its owner, because `end` deletes it and the owner must not
        // delete it a second time.
        const module_calls::Definition definition = made.Release();
        end(definition);
        // Counts from before creation, so blocks freed while creating are included. If CreateMvt
        // takes three blocks and frees one, `end` must free the other two for the totals to match
        // at three.
        const long released = module_calls::AllocationCounter::Releases() - releasesBefore;
        // Rules out the empty match in which nothing was allocated and nothing released.
        c.Expect(allocated >= 1,
                 "CreateMvt allocated nothing through " + context.allocations.HookedNames());
        c.Equal("blocks released", released, allocated);
    });
}

} // namespace

void CheckDefinition(Suite& suite, const Context& context) {
    CheckAnswers(suite, context);
    CheckCopies(suite, context);
    // The same count is made for both ways to end a definition. The lambdas capture nothing, which
    // lets them convert to the plain function pointer CheckRelease takes.
    CheckRelease(suite, context, "Delete (position 3) releases the definition",
                 [](const module_calls::Definition& definition) { definition.DeleteObject(); });
    CheckRelease(suite, context, "destructor (position 1) with flags 1 releases the definition",
                 [](const module_calls::Definition& definition) { definition.Destroy(1); });
}

} // namespace orvant::mvxhost::validate
