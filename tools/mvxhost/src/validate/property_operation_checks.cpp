// Checks of GetPropertyValue, SetPropertyValue and SetPropertyCheck.
#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "validate/areas.h"

namespace orvant::mvxhost::validate {
namespace {

namespace props = contract::props;
namespace record = contract::record;

// The nine numeric and list properties and where the record keeps each one.
struct Mapped {
    std::uint32_t propId;
    // Byte position of the setting's 32-bit word in the saved record.
    std::uint32_t recordOffset;
    // What a new definition must report; signed, to match DwordValue.
    std::int32_t defaultValue;
};

// The order matters to the setter check, which pairs its list of numbers with these rows by
// position. A new row needs a number there too.
const Mapped mappedProperties[] = {
    {props::PropCentreX, record::CentreXOffset, 200},
    {props::PropCentreY, record::CentreYOffset, 200},
    {props::PropRadius, record::RadiusOffset, 50},
    {props::PropAngularVelocity, record::AngularVelocityOffset, 180},
    {props::PropStartAngle, record::StartAngleOffset, 0},
    {props::PropSpiralVelocity, record::SpiralVelocityOffset, 0},
    {props::PropMinSpiralRadius, record::MinSpiralRadiusOffset, 5},
    {props::PropMaxSpiralRadius, record::MaxSpiralRadiusOffset, 500},
    {props::PropOnCompletion, record::OnCompletionOffset, 0},
};

// Starts from zeros, so the comparison never involves uninitialised bytes.
Record Saved(const module_calls::Definition& definition) {
    Record record{};
    Save(definition, record);
    return record;
}

void CheckGetters(Suite& suite, const Context& context) {
    suite.Run(
        "GetPropertyValue reads each of the nine settings of a new definition", [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            for (const Mapped& one : mappedProperties) {
                // The second argument is given a conspicuous number here and left out in other
                // checks; the expected value is the same in both cases.
                module_calls::PropValue value(definition->PropertyValue(one.propId, 0x77777777));
                if (!c.Expect(static_cast<bool>(value),
                              "GetPropertyValue(" + Hex(one.propId) + ") gave null")) {
                    // Goes on with the next property, so one missing value does not hide the
                    // results of the others.
                    continue;
                }
                c.Equal(Hex(one.propId) + " class", value.ClassId(),
                        contract::value::PropDwordClassId);
                c.Equal(Hex(one.propId) + " value", value.DwordValue(), one.defaultValue);
                // PropValue does not delete what it points to in this file's checks, so each value
                // is given back by hand.
                value.DeleteObject();
            }
            // The check box is not in the table because its state is bit 0 of the flags word, read
            // through GetPropertyCheck. It is set by default.
            c.Equal("GetPropertyCheck(PropMoveAtStart)",
                    definition->PropertyCheck(props::PropMoveAtStart, 0x77777777), 1);
        });

    suite.Run("GetPropertyValue of identifiers without a value gives a PropDword 0", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // With every flag bit set, a GetPropertyValue that returned the flags word for the check
        // box would show -1 instead of 0.
        Load(*definition, RecordWith({{record::FlagsOffset, 0xFFFFFFFFu}}));
        // The check box, the four headings and three further numbers must all give a real object
        // that holds 0, and not null.
        for (std::uint32_t propId :
             {props::PropMoveAtStart, props::PropGeneralFolder, props::PropCircularFolder,
              props::PropSpiralFolder, props::PropAboutFolder, 0u, 0x52010u, 0xFFFFFFFFu}) {
            module_calls::PropValue value(definition->PropertyValue(propId));
            if (!c.Expect(static_cast<bool>(value),
                          "GetPropertyValue(" + Hex(propId) + ") gave null")) {
                continue;
            }
            c.Equal(Hex(propId) + " class", value.ClassId(), contract::value::PropDwordClassId);
            c.Equal(Hex(propId) + " value", value.DwordValue(), 0);
            value.DeleteObject();
        }
    });

    suite.Run("each GetPropertyValue call gives a new value", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Radius stands for PropDword, author and version for PropData, so both classes are
        // covered.
        for (std::uint32_t propId : {props::PropRadius, props::PropAuthor, props::PropVersion}) {
            module_calls::PropValue first(definition->PropertyValue(propId));
            module_calls::PropValue second(definition->PropertyValue(propId));
            // Both values are held at the same time, so different addresses prove separate
            // objects. Had the first been deleted already, its memory could have been used again
            // for the second.
            if (AllMade(c, NoValue, first, second)) {
                c.Expect(first.Object() != second.Object(), Hex(propId) + ": the same value twice");
            }
            // Outside the branch above on purpose: if only one of the two was made, it still has
            // to be deleted.
            if (first) {
                first.DeleteObject();
            }
            if (second) {
                second.DeleteObject();
            }
        }
    });
}

void CheckSetters(Suite& suite, const Context& context) {
    suite.Run("SetPropertyValue writes all 32 bits of each of the nine settings", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Paired with mappedProperties by position: centreX gets -7, centreY 0x7FFFFFFF, radius
        // INT32_MIN, and so on to onCompletion, which gets 3. None equals the default of its
        // property, so a write that did nothing is noticed. The extremes show that no bit is lost
        // and no range is applied.
        const std::int32_t values[] = {-7,  0x7FFFFFFF, INT32_MIN, 123456789, -16001,
                                       359, 16000,      1,         3};
        int index = 0;
        for (const Mapped& one : mappedProperties) {
            // Taken from the current state and not from the defaults, because earlier passes leave
            // their numbers in the definition. When radius is set, centreX already holds -7.
            Record expected = Saved(*definition);
            const std::int32_t written = values[index++];
            PutWord(expected, one.recordOffset, static_cast<std::uint32_t>(written));
            fakes::HostValue value = fakes::HostValue::Dword(written);
            definition->SetPropertyValue(one.propId, value.Object(), 0x77777777);
            // Compares the whole record, so a write that also touched a neighbouring setting
            // fails, as does one that went to the wrong place.
            c.Equal("record after setting " + Hex(one.propId), DescribeRecord(Saved(*definition)),
                    DescribeRecord(expected));
            module_calls::PropValue back(definition->PropertyValue(one.propId));
            if (back) {
                c.Equal(Hex(one.propId) + " read back", back.DwordValue(), written);
                back.DeleteObject();
            }
            // The module may only read the value it is handed, so its number must be unchanged
            // after the call.
            c.Equal("value's word afterwards", value.Word4(), written);
            ExpectNothingPast(c, value, "setting " + Hex(one.propId) + ": SetPropertyValue");
            // The value stays the host's property: the module must take the number out of it and
            // neither end the object nor copy it.
            c.Expect(value.Deleted() == 0 && value.Destroyed() == 0 && value.Copied() == 0,
                     "the module deleted, destroyed or copied the host's value");
        }
    });

    suite.Run("SetPropertyValue takes values outside the sheet's ranges unchanged", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // The offset names the record word to look at, and stored is that word read as unsigned.
        struct Case {
            std::uint32_t propId;
            std::int32_t value;
            std::uint32_t offset;
            std::uint32_t stored;
        };
        // Radius -1 is kept with all its bits, which read back unsigned as 4294967295. The other
        // three numbers are positive and look the same either way.
        const Case cases[] = {{props::PropRadius, -1, record::RadiusOffset, 4294967295u},
                              {props::PropStartAngle, 400, record::StartAngleOffset, 400},
                              {props::PropOnCompletion, 7, record::OnCompletionOffset, 7},
                              {props::PropCentreX, 16001, record::CentreXOffset, 16001}};
        // All cases use one definition without a reset. That is fine because each one looks only
        // at its own word, and no property occurs twice.
        for (const Case& one : cases) {
            fakes::HostValue value = fakes::HostValue::Dword(one.value);
            definition->SetPropertyValue(one.propId, value.Object());
            c.Equal("stored " + Hex(one.propId), WordAt(Saved(*definition), one.offset),
                    one.stored);
        }
    });

    suite.Run(
        "SetPropertyValue ignores texts, the check box, headings, null and non-PropDword values",
        [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            // Taken once, before both loops, and compared once after them, so the final comparison
            // covers all the refused calls together.
            const Record before = Saved(*definition);
            for (std::uint32_t propId :
                 {props::PropAuthor, props::PropVersion, props::PropMoveAtStart,
                  props::PropGeneralFolder, props::PropCircularFolder, props::PropSpiralFolder,
                  props::PropAboutFolder, 0u, 0x52010u}) {
                // Zero differs from the default state of the check box. If SetPropertyValue
                // treated it as a check state, bit 0 of flags would be cleared and the record
                // would change.
                fakes::HostValue value = fakes::HostValue::Dword(0);
                definition->SetPropertyValue(propId, value.Object());
                ExpectNothingPast(c, value, "setting " + Hex(propId) + ": SetPropertyValue");
            }
            // Walks through every number between the two identifiers, so the nine settings that do
            // accept a PropDword are tried with null and with the wrong class as well.
            for (std::uint32_t propId = props::PropGeneralFolder; propId <= props::PropVersion;
                 ++propId) {
                definition->SetPropertyValue(propId, nullptr);
                // None of the defaults is 123, so a setter that took the size word for a number
                // would leave a visible change in the record.
                fakes::HostValue data = fakes::HostValue::Data(123, "x");
                definition->SetPropertyValue(propId, data.Object());
                ExpectNothingPast(c, data,
                                  "setting " + Hex(propId) + " to a PropData: SetPropertyValue");
            }
            c.Equal("record", DescribeRecord(Saved(*definition)), DescribeRecord(before));
        });

    suite.Run("SetPropertyCheck sets and clears bit 0 of flags alone", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        // Bit 0 starts clear while bits 4 to 7 are set, so a call that overwrote the whole word
        // would lose them and be noticed.
        Load(*definition, RecordWith({{record::FlagsOffset, 0xF0u}}));
        // One call in a sequence, with the flags word and the check state expected after it.
        struct Case {
            std::uint32_t propId;
            std::int32_t state;
            std::uint32_t flags;
            std::int32_t check;
        };
        // The cases build on each other, so their order matters. State 2 must set the bit although
        // its own bit 0 is clear, so any nonzero state counts, as -1 shows again. The radius and
        // heading calls come while the bit is set, so a wrongly accepted 0 would turn 0xF1 into
        // 0xF0. The last case comes while it is clear, so a wrongly accepted 1 would show too.
        const Case cases[] = {
            {props::PropMoveAtStart, 2, 0xF1, 1},
            {props::PropMoveAtStart, 0, 0xF0, 0},
            {props::PropMoveAtStart, -1, 0xF1, 1},
            {props::PropRadius, 0, 0xF1, 1},
            {props::PropGeneralFolder, 0, 0xF1, 1},
            {props::PropMoveAtStart, 0, 0xF0, 0},
            {0u, 1, 0xF0, 0},
        };
        for (const Case& one : cases) {
            definition->SetPropertyCheck(one.propId, one.state, 0x77777777);
            const std::string what =
                "SetPropertyCheck(" + Hex(one.propId) + ", " + std::to_string(one.state) + ")";
            c.Equal(what + " flags", WordAt(Saved(*definition), record::FlagsOffset), one.flags);
            // Asks for the check box whatever identifier was just set, so a call for another
            // property is seen to leave it alone.
            c.Equal(what + " GetPropertyCheck", definition->PropertyCheck(props::PropMoveAtStart),
                    one.check);
        }
        for (std::uint32_t propId : {props::PropRadius, props::PropGeneralFolder, 0u, 0x52010u}) {
            c.Equal("GetPropertyCheck(" + Hex(propId) + ")", definition->PropertyCheck(propId), 0);
        }
    });
}

} // namespace

// Each check makes its own definition, so the two groups do not depend on each other's order.
void CheckPropertyOperations(Suite& suite, const Context& context) {
    CheckGetters(suite, context);
    CheckSetters(suite, context);
}

} // namespace orvant::mvxhost::validate
