// Checks of Save, Load, Clone and IsEqual through the stored record.
#include "contract/exports.h"
#include "contract/property_table.h"
#include "platform/pages.h"
#include "validate/areas.h"

namespace orvant::mvxhost::validate {
namespace {

namespace record = contract::record;

// No word is replaced, so this is the record that the module is expected to save for a new
// definition.
Record DefaultRecord() {
    return RecordWith({});
}

// Every setting changed from its default, flags with bits above bit 0.
Record ChangedRecord() {
    // The numbers differ from one another as well as from the defaults, so two settings stored in
    // each other's place would show. The angular velocity -90 is stored as 0xFFFFFFA6.
    return RecordWith({{record::CentreXOffset, 0xFFFFFFFFu},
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
const void* UnreadableBlock() {
    // The lambda runs once, on the first call; later calls return the same page, which is kept for
    // the rest of the run.
    static void* page = [] {
        void* pages = platform::AllocatePages(platform::PageBytes);
        platform::MakeInaccessible(pages, platform::PageBytes);
        return pages;
    }();
    return page;
}

void CheckSave(Suite& suite, const Context& context) {
    suite.Run(
        "Save with a null buffer stores 41 in the size location and returns 1", [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            // Preset to something other than 41, so the comparison passes only if Save really
            // stored the size.
            std::uint32_t size = 0xDEADBEEF;
            c.Equal("result", definition->Save(nullptr, &size, 0x1234), 1);
            c.Equal("size", size, record::Size);
        });
    suite.Run("Save of the default settings gives the default record", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        Record saved{};
        // The bytes are compared only after a successful Save, since a failure would add nothing
        // but a misleading difference.
        if (c.Expect(Save(*definition, saved), "Save did not answer 1 with size 41")) {
            c.Equal("record", DescribeRecord(saved), DescribeRecord(DefaultRecord()));
        }
    });
}

void CheckLoad(Suite& suite, const Context& context) {
    suite.Run("Load of the default record restores the defaults", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        module_calls::Owned<module_calls::Definition> fresh = NewDefinition(c, context);
        if (!(definition && fresh)) {
            return;
        }
        // Without this step the rest would prove nothing: a Load that did nothing would leave a
        // new definition at its defaults anyway. The IsEqual result of 0 confirms that the
        // settings did change.
        c.Equal("Load of the changed record",
                definition->Load(ChangedRecord().data(), record::Size), 1);
        c.Equal("IsEqual after the change", definition->IsEqual(*fresh), 0);
        c.Equal("Load of the default record",
                definition->Load(DefaultRecord().data(), record::Size), 1);
        c.Equal("IsEqual with a new definition", definition->IsEqual(*fresh), 1);
        // The saved bytes are compared as well, so the result does not rest on the module's own
        // IsEqual alone.
        Record saved{};
        Save(*definition, saved);
        c.Equal("record", DescribeRecord(saved), DescribeRecord(DefaultRecord()));
    });

    suite.Run("Load refuses other sizes without reading the block", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Starts from changed settings, so a refused Load that still reset them to the defaults
        // would be noticed at the end.
        Load(*definition, ChangedRecord());
        // 40 and 42 lie on either side of the accepted 41, and 82 is two records long. The last
        // number is the largest possible and would be -1 if taken as signed.
        for (std::uint32_t size : {0u, 1u, 40u, 42u, 82u, 0xFFFFFFFFu}) {
            // Touching this block faults, so the size has to be judged before the first byte is
            // read.
            c.Equal("Load with size " + std::to_string(size),
                    definition->Load(UnreadableBlock(), size), 0);
        }
        Record saved{};
        Save(*definition, saved);
        c.Equal("settings", DescribeRecord(saved), DescribeRecord(ChangedRecord()));
    });

    suite.Run("Load refuses a record whose version byte is not 0", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        Load(*definition, ChangedRecord());
        // 0x80 and 0xFF are negative when read as a signed byte, so a test for versions above 0 on
        // a signed byte would let them through.
        for (std::uint8_t version : {1, 0x7F, 0x80, 0xFF}) {
            // The size is right and the other bytes are the defaults, so only the version byte can
            // cause the refusal. If one were accepted, the defaults would replace the changed
            // settings and the final comparison would fail.
            Record record = DefaultRecord();
            // The local variable hides the namespace alias of the same name, but a name before ::
            // is looked up only among namespaces, types and templates, so the offset is still
            // found.
            record[record::VersionOffset] = version;
            c.Equal("Load with version " + std::to_string(version),
                    definition->Load(record.data(), record::Size), 0);
        }
        Record saved{};
        Save(*definition, saved);
        c.Equal("settings", DescribeRecord(saved), DescribeRecord(ChangedRecord()));
    });

    suite.Run("Save then Load into another definition keeps every bit, flags included",
              [&](Check& c) {
                  module_calls::Owned<module_calls::Definition> source = NewDefinition(c, context);
                  module_calls::Owned<module_calls::Definition> target = NewDefinition(c, context);
                  if (!(source && target)) {
                      return;
                  }
                  Load(*source, ChangedRecord());
                  Record saved{};
                  // The target is loaded from what the module itself saved and not from the
                  // prepared record, which tests the two operations as a pair.
                  Save(*source, saved);
                  c.Equal("Load", Load(*target, saved), true);
                  c.Equal("IsEqual", target->IsEqual(*source), 1);
                  Record again{};
                  // Saving once more closes the circle: the flags 0xF0000003 must come back with
                  // bits 1 and 28 to 31, which the check box does not use.
                  Save(*target, again);
                  c.Equal("record", DescribeRecord(again), DescribeRecord(ChangedRecord()));
              });

    suite.Run("Load keeps 32-bit values bit for bit (radius 4294967295, centreX -1)", [&](Check&
                                                                                              c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Both settings hold the same 32 bits. Whether a setting is meant as unsigned or signed,
        // DwordValue must give -1 for it.
        const Record record =
            RecordWith({{record::RadiusOffset, 0xFFFFFFFFu}, {record::CentreXOffset, 0xFFFFFFFFu}});
        c.Equal("Load", Load(*definition, record), true);
        for (std::uint32_t propId : {contract::props::PropRadius, contract::props::PropCentreX}) {
            module_calls::PropValue value(definition->PropertyValue(propId));
            if (AllMade(c, NoValue, value)) {
                c.Equal("value of " + Hex(propId), value.DwordValue(), -1);
                value.DeleteObject();
            }
        }
        Record saved{};
        Save(*definition, saved);
        c.Equal("record", DescribeRecord(saved), DescribeRecord(record));
    });
}

// Definition behaviour that needs changed settings, which only Load gives.
void CheckSettings(Suite& suite, const Context& context) {
    suite.Run("Clone copies changed settings; a later change to the copy leaves the source",
              [&](Check& c) {
                  module_calls::Owned<module_calls::Definition> source = NewDefinition(c, context);
                  if (!source) {
                      return;
                  }
                  Load(*source, ChangedRecord());
                  // The clone is an object of its own, so it gets its own owner, which releases it
                  // when the check ends.
                  module_calls::Owned<module_calls::Definition> copy(source->Clone());
                  if (!AllMade(c, NoClone, copy)) {
                      return;
                  }
                  c.Equal("IsEqual", copy->IsEqual(*source), 1);
                  Record copied{};
                  Save(*copy, copied);
                  c.Equal("copy's record", DescribeRecord(copied), DescribeRecord(ChangedRecord()));
                  Record changed = ChangedRecord();
                  // Only the radius changes, from 77 to 78, so the IsEqual result of 0 below can
                  // come from nothing else.
                  PutWord(changed, record::RadiusOffset, 78);
                  Load(*copy, changed);
                  c.Equal("IsEqual after changing the copy's radius", copy->IsEqual(*source), 0);
                  // The source is saved after the copy was changed. Settings shared between the
                  // two would show here as radius 78.
                  Record kept{};
                  Save(*source, kept);
                  c.Equal("source's record", DescribeRecord(kept), DescribeRecord(ChangedRecord()));
              });

    suite.Run("IsEqual tells apart definitions that differ in one setting", [&](Check& c) {
        // These are all ten words of the record. A setting that IsEqual left out would make its
        // pass answer 1.
        const std::uint32_t offsets[] = {
            record::CentreXOffset,         record::CentreYOffset,
            record::RadiusOffset,          record::StartAngleOffset,
            record::MinSpiralRadiusOffset, record::MaxSpiralRadiusOffset,
            record::FlagsOffset,           record::OnCompletionOffset,
            record::AngularVelocityOffset, record::SpiralVelocityOffset};
        for (std::uint32_t offset : offsets) {
            // New definitions on every pass, so that the two differ in a single word and no
            // earlier change is carried over.
            module_calls::Owned<module_calls::Definition> first = NewDefinition(c, context);
            module_calls::Owned<module_calls::Definition> second = NewDefinition(c, context);
            if (!(first && second)) {
                return;
            }
            Record record = DefaultRecord();
            // Flipping the top bit gives a different number whatever the default is: radius 50, or
            // 0x32, becomes 0x80000032. For flags it leaves bit 0 alone, so IsEqual must compare
            // the whole word and not just the check box.
            PutWord(record, offset, WordAt(record, offset) ^ 0x80000000u);
            Load(*second, record);
            c.Equal("IsEqual with record offset " + std::to_string(offset) + " changed",
                    first->IsEqual(*second), 0);
            // Loading the second definition and comparing the two must not have changed the first.
            Record kept{};
            Save(*first, kept);
            c.Equal("the untouched one's record", DescribeRecord(kept),
                    DescribeRecord(DefaultRecord()));
        }
    });

    suite.Run("MovesAtStart follows bit 0 of flags alone", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        struct Case {
            std::uint32_t flags;
            std::int32_t moves;
        };
        // Flags 2 and 0xFFFFFFFE are nonzero but have bit 0 clear, so a plain test for nonzero
        // would wrongly give 1. Flags 3 shows that a neighbouring bit does not disturb the answer.
        for (const Case& one :
             {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 1}, Case{0xFFFFFFFEu, 0}}) {
            // Each case loads a complete record, so nothing remains from the one before.
            Load(*definition, RecordWith({{record::FlagsOffset, one.flags}}));
            c.Equal("MovesAtStart with flags " + Hex(one.flags), definition->MovesAtStart(),
                    one.moves);
        }
    });
}

} // namespace

// Every check makes its own definitions, so a failure in one group does not affect the next.
void CheckRecord(Suite& suite, const Context& context) {
    CheckSave(suite, context);
    CheckLoad(suite, context);
    CheckSettings(suite, context);
}

} // namespace orvant::mvxhost::validate
