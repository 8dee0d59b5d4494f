// Checks of the definition's answers, its copies and its release.
#include "contract/exports.h"
#include "validate/areas.h"

namespace validate {
namespace {

using contract::Operation;
namespace mvt = contract::mvt;

void checkAnswers(Suite& suite, const Context& context) {
    suite.run("MovesAtStart of a new definition is 1", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (definitionsMade(c, definition)) {
            c.equal("MovesAtStart", definition->movesAtStart(), 1);
        }
    });

    suite.run("AcceptsCode is 1 for 0x0400, 0x0500, 0x0600, 0x0A00 alone, high half ignored",
              [&](Check& c) {
                  host::Owned<host::Definition> definition = newDefinition(context);
                  if (!definitionsMade(c, definition)) {
                      return;
                  }
                  struct Case {
                      std::uint32_t code;
                      std::int32_t accepted;
                  };
                  const Case cases[] = {{0x0400, 1}, {0x0500, 1},     {0x0600, 1},
                                        {0x0A00, 1}, {0x10A00, 1},    {0xFFFF0400u, 1},
                                        {0, 0},      {0x0401, 0},     {0x0700, 0},
                                        {0x0800, 0}, {0x04000000, 0}, {0xFFFF, 0}};
                  for (const Case& one : cases) {
                      c.equal("AcceptsCode(" + hex(one.code) + ")",
                              definition->acceptsCode(one.code), one.accepted);
                  }
              });

    suite.run("GetModuleInstance is the module's handle", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (definitionsMade(c, definition)) {
            c.equal("GetModuleInstance", static_cast<const void*>(definition->moduleInstance()),
                    static_cast<const void*>(context.module.handle()));
        }
    });

    suite.run("positions left at their defaults: 2, 5, 8, 15 to 18, 20, 21, 23", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        host::Owned<host::Definition> untouched = newDefinition(context);
        if (!definitionsMade(c, definition, untouched)) {
            return;
        }
        struct Case {
            const Operation& operation;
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
            switch (one.operation.argumentWords) {
            case 0:
                result = definition->call(one.operation, {});
                break;
            case 1:
                result = definition->call(one.operation, {0x1234});
                break;
            case 2:
                result = definition->call(one.operation, {0x1234, 0xFFFFFFFFu});
                break;
            default:
                result = definition->call(one.operation, {0x1234, 0xFFFFFFFFu, 7});
                break;
            }
            if (one.hasResult) {
                c.equal(one.operation.name, static_cast<std::int32_t>(result), one.result);
            }
        }
        c.equal("IsEqual with an untouched definition afterwards", definition->isEqual(*untouched),
                1);
    });
}

void checkCopies(Suite& suite, const Context& context) {
    suite.run("IsEqual of a definition with itself is 1", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (definitionsMade(c, definition)) {
            c.equal("IsEqual", definition->isEqual(*definition), 1);
        }
    });
    suite.run("Clone gives a distinct definition equal to its source", [&](Check& c) {
        host::Owned<host::Definition> source = newDefinition(context);
        if (!definitionsMade(c, source)) {
            return;
        }
        host::Owned<host::Definition> copy(source->clone());
        if (!c.expect(static_cast<bool>(copy), "Clone gave null")) {
            return;
        }
        c.expect(copy->object() != source->object(), "Clone gave the source itself");
        c.equal("copy IsEqual source", copy->isEqual(*source), 1);
        c.equal("source IsEqual copy", source->isEqual(*copy), 1);
        c.equal("copy's GetModuleInstance", static_cast<const void*>(copy->moduleInstance()),
                static_cast<const void*>(context.module.handle()));
    });
}

// Creates a definition, ends it with `end`, and compares what the module's
// allocator saw.
void checkRelease(Suite& suite, const Context& context, const std::string& name,
                  void (*end)(const host::Definition&)) {
    suite.run(name, [&](Check& c) {
        if (!c.expect(context.allocations.hooked() > 0,
                      "the module imports no allocator, so its releases cannot be counted")) {
            return;
        }
        const long allocationsBefore = host::AllocationCounter::allocations();
        const long releasesBefore = host::AllocationCounter::releases();
        host::Definition definition(context.module.createMvt(contract::CircularMvtId));
        if (!definitionsMade(c, definition)) {
            return;
        }
        const long allocated = host::AllocationCounter::allocations() - allocationsBefore;
        end(definition);
        const long released = host::AllocationCounter::releases() - releasesBefore;
        c.expect(allocated >= 1,
                 "CreateMvt allocated nothing through " + context.allocations.hookedNames());
        c.equal("blocks released", released, allocated);
    });
}

} // namespace

void checkDefinition(Suite& suite, const Context& context) {
    checkAnswers(suite, context);
    checkCopies(suite, context);
    checkRelease(suite, context, "Delete (position 3) releases the definition",
                 [](const host::Definition& definition) { definition.deleteObject(); });
    checkRelease(suite, context, "destructor (position 1) with flags 1 releases the definition",
                 [](const host::Definition& definition) { definition.destroy(1); });
}

} // namespace validate
