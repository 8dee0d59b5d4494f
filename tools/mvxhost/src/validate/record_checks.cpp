// Checks of Save, Load, Clone and IsEqual through the stored record.
#include "contract/exports.h"
#include "contract/property_table.h"
#include "platform/pages.h"
#include "validate/areas.h"

namespace validate {
namespace {

namespace record = contract::record;

Record defaultRecord() {
    return recordWith({});
}

// Every setting changed from its default, flags with bits above bit 0.
Record changedRecord() {
    return recordWith({{record::CentreXOffset, 0xFFFFFFFFu},
                       {record::CentreYOffset, 12345},
                       {record::RadiusOffset, 77},
                       {record::StartAngleOffset, 90},
                       {record::MinSpiralRadiusOffset, 11},
                       {record::MaxSpiralRadiusOffset, 333},
                       {record::FlagsOffset, 0xF0000003u},
                       {record::OnCompletionOffset, 2},
                       {record::AngularVelocityOffset, static_cast<std::uint32_t>(-90)},
                       {record::SpiralVelocityOffset, 25}});
}

// A page that faults when touched, for blocks Load must not read.
const void* unreadableBlock() {
    static void* page = [] {
        void* pages = platform::allocatePages(platform::PageBytes);
        platform::makeInaccessible(pages, platform::PageBytes);
        return pages;
    }();
    return page;
}

void checkSave(Suite& suite, const Context& context) {
    suite.run("Save with a null buffer stores 41 in the size location and returns 1",
              [&](Check& c) {
                  host::Owned<host::Definition> definition = newDefinition(context);
                  if (!definitionsMade(c, definition)) {
                      return;
                  }
                  std::uint32_t size = 0xDEADBEEF;
                  c.equal("result", definition->save(nullptr, &size, 0x1234), 1);
                  c.equal("size", size, record::Size);
              });
    suite.run("Save of the default settings gives the default record", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        Record saved{};
        if (c.expect(save(*definition, saved), "Save did not answer 1 with size 41")) {
            c.equal("record", describeRecord(saved), describeRecord(defaultRecord()));
        }
    });
}

void checkLoad(Suite& suite, const Context& context) {
    suite.run("Load of the default record restores the defaults", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        host::Owned<host::Definition> fresh = newDefinition(context);
        if (!definitionsMade(c, definition, fresh)) {
            return;
        }
        c.equal("Load of the changed record",
                definition->load(changedRecord().data(), record::Size), 1);
        c.equal("IsEqual after the change", definition->isEqual(*fresh), 0);
        c.equal("Load of the default record",
                definition->load(defaultRecord().data(), record::Size), 1);
        c.equal("IsEqual with a new definition", definition->isEqual(*fresh), 1);
        Record saved{};
        save(*definition, saved);
        c.equal("record", describeRecord(saved), describeRecord(defaultRecord()));
    });

    suite.run("Load refuses other sizes without reading the block", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        load(*definition, changedRecord());
        for (std::uint32_t size : {0u, 1u, 40u, 42u, 82u, 0xFFFFFFFFu}) {
            c.equal("Load with size " + std::to_string(size),
                    definition->load(unreadableBlock(), size), 0);
        }
        Record saved{};
        save(*definition, saved);
        c.equal("settings", describeRecord(saved), describeRecord(changedRecord()));
    });

    suite.run("Load refuses a record whose version byte is not 0", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        load(*definition, changedRecord());
        for (std::uint8_t version : {1, 0x7F, 0x80, 0xFF}) {
            Record record = defaultRecord();
            record[record::VersionOffset] = version;
            c.equal("Load with version " + std::to_string(version),
                    definition->load(record.data(), record::Size), 0);
        }
        Record saved{};
        save(*definition, saved);
        c.equal("settings", describeRecord(saved), describeRecord(changedRecord()));
    });

    suite.run("Save then Load into another definition keeps every bit, flags included",
              [&](Check& c) {
                  host::Owned<host::Definition> source = newDefinition(context);
                  host::Owned<host::Definition> target = newDefinition(context);
                  if (!definitionsMade(c, source, target)) {
                      return;
                  }
                  load(*source, changedRecord());
                  Record saved{};
                  save(*source, saved);
                  c.equal("Load", load(*target, saved), true);
                  c.equal("IsEqual", target->isEqual(*source), 1);
                  Record again{};
                  save(*target, again);
                  c.equal("record", describeRecord(again), describeRecord(changedRecord()));
              });

    suite.run("Load keeps 32-bit values bit for bit (radius 4294967295, centreX -1)", [&](Check&
                                                                                              c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        const Record record =
            recordWith({{record::RadiusOffset, 0xFFFFFFFFu}, {record::CentreXOffset, 0xFFFFFFFFu}});
        c.equal("Load", load(*definition, record), true);
        for (std::uint32_t propId : {contract::props::PropRadius, contract::props::PropCentreX}) {
            host::PropValue value(definition->propertyValue(propId));
            if (c.expect(static_cast<bool>(value), "GetPropertyValue gave null")) {
                c.equal("value of " + hex(propId), value.dwordValue(), -1);
                value.deleteObject();
            }
        }
        Record saved{};
        save(*definition, saved);
        c.equal("record", describeRecord(saved), describeRecord(record));
    });
}

// Definition behaviour that needs changed settings, which only Load gives.
void checkSettings(Suite& suite, const Context& context) {
    suite.run("Clone copies changed settings; a later change to the copy leaves the source",
              [&](Check& c) {
                  host::Owned<host::Definition> source = newDefinition(context);
                  if (!definitionsMade(c, source)) {
                      return;
                  }
                  load(*source, changedRecord());
                  host::Owned<host::Definition> copy(source->clone());
                  if (!c.expect(static_cast<bool>(copy), "Clone gave null")) {
                      return;
                  }
                  c.equal("IsEqual", copy->isEqual(*source), 1);
                  Record copied{};
                  save(*copy, copied);
                  c.equal("copy's record", describeRecord(copied), describeRecord(changedRecord()));
                  Record changed = changedRecord();
                  putWord(changed, record::RadiusOffset, 78);
                  load(*copy, changed);
                  c.equal("IsEqual after changing the copy's radius", copy->isEqual(*source), 0);
                  Record kept{};
                  save(*source, kept);
                  c.equal("source's record", describeRecord(kept), describeRecord(changedRecord()));
              });

    suite.run("IsEqual tells apart definitions that differ in one setting", [&](Check& c) {
        const std::uint32_t offsets[] = {
            record::CentreXOffset,         record::CentreYOffset,
            record::RadiusOffset,          record::StartAngleOffset,
            record::MinSpiralRadiusOffset, record::MaxSpiralRadiusOffset,
            record::FlagsOffset,           record::OnCompletionOffset,
            record::AngularVelocityOffset, record::SpiralVelocityOffset};
        for (std::uint32_t offset : offsets) {
            host::Owned<host::Definition> first = newDefinition(context);
            host::Owned<host::Definition> second = newDefinition(context);
            if (!definitionsMade(c, first, second)) {
                return;
            }
            Record record = defaultRecord();
            putWord(record, offset, wordAt(record, offset) ^ 0x80000000u);
            load(*second, record);
            c.equal("IsEqual with record offset " + std::to_string(offset) + " changed",
                    first->isEqual(*second), 0);
            Record kept{};
            save(*first, kept);
            c.equal("the untouched one's record", describeRecord(kept),
                    describeRecord(defaultRecord()));
        }
    });

    suite.run("MovesAtStart follows bit 0 of flags alone", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        struct Case {
            std::uint32_t flags;
            std::int32_t moves;
        };
        for (const Case& one :
             {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 1}, Case{0xFFFFFFFEu, 0}}) {
            load(*definition, recordWith({{record::FlagsOffset, one.flags}}));
            c.equal("MovesAtStart with flags " + hex(one.flags), definition->movesAtStart(),
                    one.moves);
        }
    });
}

} // namespace

void checkRecord(Suite& suite, const Context& context) {
    checkSave(suite, context);
    checkLoad(suite, context);
    checkSettings(suite, context);
}

} // namespace validate
