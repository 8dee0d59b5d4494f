// Checks of GetPropertyValue, SetPropertyValue and SetPropertyCheck.
#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "validate/areas.h"

namespace validate {
namespace {

namespace props = contract::props;
namespace record = contract::record;

// The nine numeric and list properties and where the record keeps each one.
struct Mapped {
    std::uint32_t propId;
    std::uint32_t recordOffset;
    std::int32_t defaultValue;
};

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

Record saved(const host::Definition& definition) {
    Record record{};
    save(definition, record);
    return record;
}

void checkGetters(Suite& suite, const Context& context) {
    suite.run("GetPropertyValue reads each of the nine settings of a new definition",
              [&](Check& c) {
                  host::Owned<host::Definition> definition = newDefinition(context);
                  if (!definitionsMade(c, definition)) {
                      return;
                  }
                  for (const Mapped& one : mappedProperties) {
                      host::PropValue value(definition->propertyValue(one.propId, 0x77777777));
                      if (!c.expect(static_cast<bool>(value),
                                    "GetPropertyValue(" + hex(one.propId) + ") gave null")) {
                          continue;
                      }
                      c.equal(hex(one.propId) + " class", value.classId(),
                              contract::value::PropDwordClassId);
                      c.equal(hex(one.propId) + " value", value.dwordValue(), one.defaultValue);
                      value.deleteObject();
                  }
                  c.equal("GetPropertyCheck(PropMoveAtStart)",
                          definition->propertyCheck(props::PropMoveAtStart, 0x77777777), 1);
              });

    suite.run("GetPropertyValue of identifiers without a value gives a PropDword 0", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        load(*definition, recordWith({{record::FlagsOffset, 0xFFFFFFFFu}}));
        for (std::uint32_t propId :
             {props::PropMoveAtStart, props::PropGeneralFolder, props::PropCircularFolder,
              props::PropSpiralFolder, props::PropAboutFolder, 0u, 0x52010u, 0xFFFFFFFFu}) {
            host::PropValue value(definition->propertyValue(propId));
            if (!c.expect(static_cast<bool>(value),
                          "GetPropertyValue(" + hex(propId) + ") gave null")) {
                continue;
            }
            c.equal(hex(propId) + " class", value.classId(), contract::value::PropDwordClassId);
            c.equal(hex(propId) + " value", value.dwordValue(), 0);
            value.deleteObject();
        }
    });

    suite.run("each GetPropertyValue call gives a new value", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        for (std::uint32_t propId : {props::PropRadius, props::PropAuthor, props::PropVersion}) {
            host::PropValue first(definition->propertyValue(propId));
            host::PropValue second(definition->propertyValue(propId));
            if (c.expect(first && second, "GetPropertyValue gave null")) {
                c.expect(first.object() != second.object(), hex(propId) + ": the same value twice");
            }
            if (first) {
                first.deleteObject();
            }
            if (second) {
                second.deleteObject();
            }
        }
    });
}

void checkSetters(Suite& suite, const Context& context) {
    suite.run("SetPropertyValue writes all 32 bits of each of the nine settings", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        const std::int32_t values[] = {-7,  0x7FFFFFFF, INT32_MIN, 123456789, -16001,
                                       359, 16000,      1,         3};
        int index = 0;
        for (const Mapped& one : mappedProperties) {
            Record expected = saved(*definition);
            const std::int32_t written = values[index++];
            putWord(expected, one.recordOffset, static_cast<std::uint32_t>(written));
            fakes::HostValue value = fakes::HostValue::dword(written);
            definition->setPropertyValue(one.propId, value.object(), 0x77777777);
            c.equal("record after setting " + hex(one.propId), describeRecord(saved(*definition)),
                    describeRecord(expected));
            host::PropValue back(definition->propertyValue(one.propId));
            if (back) {
                c.equal(hex(one.propId) + " read back", back.dwordValue(), written);
                back.deleteObject();
            }
            c.equal("value's word afterwards", value.word4(), written);
            c.expect(value.deleted() == 0 && value.destroyed() == 0 && value.copied() == 0,
                     "the module deleted, destroyed or copied the host's value");
        }
    });

    suite.run("SetPropertyValue takes values outside the sheet's ranges unchanged", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        struct Case {
            std::uint32_t propId;
            std::int32_t value;
            std::uint32_t offset;
            std::uint32_t stored;
        };
        const Case cases[] = {{props::PropRadius, -1, record::RadiusOffset, 4294967295u},
                              {props::PropStartAngle, 400, record::StartAngleOffset, 400},
                              {props::PropOnCompletion, 7, record::OnCompletionOffset, 7},
                              {props::PropCentreX, 16001, record::CentreXOffset, 16001}};
        for (const Case& one : cases) {
            fakes::HostValue value = fakes::HostValue::dword(one.value);
            definition->setPropertyValue(one.propId, value.object());
            c.equal("stored " + hex(one.propId), wordAt(saved(*definition), one.offset),
                    one.stored);
        }
    });

    suite.run(
        "SetPropertyValue ignores texts, the check box, headings, null and non-PropDword values",
        [&](Check& c) {
            host::Owned<host::Definition> definition = newDefinition(context);
            if (!definitionsMade(c, definition)) {
                return;
            }
            const Record before = saved(*definition);
            for (std::uint32_t propId :
                 {props::PropAuthor, props::PropVersion, props::PropMoveAtStart,
                  props::PropGeneralFolder, props::PropCircularFolder, props::PropSpiralFolder,
                  props::PropAboutFolder, 0u, 0x52010u}) {
                fakes::HostValue value = fakes::HostValue::dword(0);
                definition->setPropertyValue(propId, value.object());
            }
            for (std::uint32_t propId = props::PropGeneralFolder; propId <= props::PropVersion;
                 ++propId) {
                definition->setPropertyValue(propId, nullptr);
                fakes::HostValue data = fakes::HostValue::data(123, "x");
                definition->setPropertyValue(propId, data.object());
            }
            c.equal("record", describeRecord(saved(*definition)), describeRecord(before));
        });

    suite.run("SetPropertyCheck sets and clears bit 0 of flags alone", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        load(*definition, recordWith({{record::FlagsOffset, 0xF0u}}));
        struct Case {
            std::uint32_t propId;
            std::int32_t state;
            std::uint32_t flags;
            std::int32_t check;
        };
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
            definition->setPropertyCheck(one.propId, one.state, 0x77777777);
            const std::string what =
                "SetPropertyCheck(" + hex(one.propId) + ", " + std::to_string(one.state) + ")";
            c.equal(what + " flags", wordAt(saved(*definition), record::FlagsOffset), one.flags);
            c.equal(what + " GetPropertyCheck", definition->propertyCheck(props::PropMoveAtStart),
                    one.check);
        }
        for (std::uint32_t propId : {props::PropRadius, props::PropGeneralFolder, 0u, 0x52010u}) {
            c.equal("GetPropertyCheck(" + hex(propId) + ")", definition->propertyCheck(propId), 0);
        }
    });
}

} // namespace

void checkPropertyOperations(Suite& suite, const Context& context) {
    checkGetters(suite, context);
    checkSetters(suite, context);
}

} // namespace validate
