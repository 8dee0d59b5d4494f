// The circular movement's side of the property sheet: reading and writing each property.
#include "definition/circular_mvt.h"
#include "definition/prop_data.h"
#include "definition/prop_dword.h"
#include "definition/property_table.h"
#include "definition/property_texts.h"
#include "host_interface/property_sheet.h"
#include "tests/support/test_memory.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace orvant {
namespace {

// The ten settings as their 32 bits, in declared order.
using Settings = std::array<std::uint32_t, 10>;

// Conversion to unsigned is modulo 2^32, so centreX at -16001 becomes 4294951295 and comparing two
// snapshots compares bits. The order of the fields here must match settingIndex in
// mappedProperties.
Settings Snapshot(const CircularMvt& m) {
    return {static_cast<std::uint32_t>(m.centreX),
            static_cast<std::uint32_t>(m.centreY),
            m.startAngle,
            m.radius,
            static_cast<std::uint32_t>(m.minSpiralRadius),
            static_cast<std::uint32_t>(m.maxSpiralRadius),
            m.flags,
            static_cast<std::uint32_t>(m.onCompletion),
            static_cast<std::uint32_t>(m.spiralVelocity),
            static_cast<std::uint32_t>(m.angularVelocity)};
}

// Every setting non-zero and unlike every other, flags with all bits set.
void ChangeAll(CircularMvt& m) {
    m.centreX = -16001;
    m.centreY = 16001;
    m.startAngle = 0xFFFFFFFFu;
    // Above INT32_MAX, so the same bits read through a signed PropDword come out negative.
    m.radius = 0x80000000u;
    m.minSpiralRadius = 600;
    m.maxSpiralRadius = -3;
    m.flags = 0xFFFFFFFFu;
    m.onCompletion = 7;
    m.spiralVelocity = -25;
    m.angularVelocity = 36000;
}

// The nine properties that carry a setting, by the identifiers the host uses.
struct MappedProperty {
    const char* name;
    std::uint32_t propId;
    // The place in Snapshot's order, not in the sheet: angularVelocity is 9 although its
    // identifier comes fourth. Index 6, flags, has no row because the check box calls reach it
    // instead.
    std::size_t settingIndex; // into Settings
    // What a freshly built definition must answer, as the signed number a PropDword carries.
    std::int32_t defaultValue;
};

const MappedProperty mappedProperties[] = {
    {"centreX", 0x52005, 0, 200},       {"centreY", 0x52006, 1, 200},
    {"radius", 0x52007, 3, 50},         {"angularVelocity", 0x52008, 9, 180},
    {"startAngle", 0x52009, 2, 0},      {"spiralVelocity", 0x5200A, 8, 0},
    {"minSpiralRadius", 0x5200B, 4, 5}, {"maxSpiralRadius", 0x5200C, 5, 500},
    {"onCompletion", 0x5200D, 7, 0},
};

// Its state is bit zero of flags, reached through GetPropertyCheck and SetPropertyCheck. Asked for
// as a value, it answers zero like an unknown identifier.
constexpr std::uint32_t MoveAtStartId = 0x52004;
constexpr std::uint32_t AuthorId = 0x5200E;
constexpr std::uint32_t VersionId = 0x5200F;

// Splits the identifiers of a sweep into those with a setting behind them and the rest. The check
// box and the two texts count as unmapped.
bool IsMapped(std::uint32_t propId) {
    for (const MappedProperty& property : mappedProperties) {
        if (property.propId == propId) {
            return true;
        }
    }
    return false;
}

// Every identifier around the sheet's, and the extremes.
template <typename Check>
void ForEachIdentifier(Check check) {
    // Both ends are included, which gives 49 identifiers: the sheet's sixteen from 0x52000 to
    // 0x5200F, sixteen below them and seventeen above.
    for (std::uint32_t propId = 0x51FF0; propId <= 0x52020; ++propId) {
        check(propId);
    }
    // Zero is also the identifier of the table's end row, so it must behave like an unknown
    // property.
    check(0);
    check(0xFFFFFFFFu);
}

// Takes the length from size instead of stopping at a terminator, so a missing or extra null at
// the end shows up in a comparison.
std::string Content(const PropData& value) {
    return std::string(reinterpret_cast<const char*>(value.data), value.size);
}

// A value of a class the module does not know, with a word where a PropDword keeps its value.
class ForeignValue final : public PropValue {
public:
    // Valid for a heap object alone. The test below keeps its ForeignValue on the stack, so
    // SetPropertyValue must leave the value it is given to its caller.
    void Delete() override { delete this; }
    PropValue* CreateCopy() const override { return nullptr; }
    std::int32_t IsEqual(const PropValue* /*other*/) const override { return 0; }
    // Must differ from PropDwordClassId, since the class identifier is what tells the module not
    // to read the value as a PropDword.
    std::uint32_t GetClassId() const override { return 0x464F524Eu; }
    // Matches none of the default settings, so reading it by mistake would change the snapshot.
    std::int32_t word = 1234;
};

// Counts the calls and keeps the table's address without reading any rows, so the tests can check
// which table was handed over and how often.
class RecordingSheet final : public PropertySheet {
public:
    // The three operations that share otherCalls are ones the movement must not use while
    // inserting or removing its properties.
    void HostOperation1() override { ++otherCalls; }
    void InsertProps(const PropEntry* table) override {
        ++insertCalls;
        inserted = table;
    }
    void HostOperation3() override { ++otherCalls; }
    void HostOperation4() override { ++otherCalls; }
    void RemoveProps(const PropEntry* table) override {
        ++removeCalls;
        removed = table;
    }

    int insertCalls = 0;
    int removeCalls = 0;
    int otherCalls = 0;
    // The address from the latest InsertProps call; the sheet does not own the table.
    const PropEntry* inserted = nullptr;
    const PropEntry* removed = nullptr;
};

// ---- The table handed to the sheet

TEST(PropertySheetTest, InsertAndRemoveHandTheTableToTheSheet) {
    CircularMvt definition;
    MvtBase& movement = definition;
    RecordingSheet sheet;

    // The call goes through the base class, as a host would make it. The second argument is an
    // arbitrary number that must not affect which table is passed.
    movement.InsertProperties(&sheet, 0xDEADu);
    EXPECT_EQ(sheet.insertCalls, 1);
    // Compares addresses, so an equal copy of the table would fail.
    EXPECT_EQ(sheet.inserted, &PropertyTable[0]);
    EXPECT_EQ(sheet.removeCalls, 0);

    movement.RemoveProperties(&sheet);
    EXPECT_EQ(sheet.insertCalls, 1);
    EXPECT_EQ(sheet.removeCalls, 1);
    EXPECT_EQ(sheet.removed, &PropertyTable[0]);
    EXPECT_EQ(sheet.otherCalls, 0);

    // A new definition still has the defaults, so equality shows that neither call altered a
    // setting.
    const CircularMvt fresh;
    EXPECT_EQ(definition.IsEqual(&fresh), 1);
}

// ---- GetPropertyValue

TEST(PropertySheetTest, DefaultsReadBack) {
    CircularMvt definition;
    MvtBase& movement = definition;
    for (const MappedProperty& property : mappedProperties) {
        PropValue* value = movement.GetPropertyValue(0, property.propId);
        ASSERT_NE(value, nullptr) << property.name;
        // The static_cast below checks nothing at run time, so the class must be confirmed first
        // and the test abandoned if it is wrong.
        ASSERT_EQ(value->GetClassId(), PropDwordClassId) << property.name;
        EXPECT_EQ(static_cast<PropDword*>(value)->value, property.defaultValue) << property.name;
        // The value belongs to whoever asked for it, and Delete is how it is given back.
        value->Delete();
    }
    // The default flags have bit zero set, so the box starts out checked.
    EXPECT_EQ(movement.GetPropertyCheck(0, MoveAtStartId), 1);
}

TEST(PropertySheetTest, EachPropertyReadsItsOwnSettingsBits) {
    CircularMvt definition;
    ChangeAll(definition);
    const Settings settings = Snapshot(definition);
    // Started after the definition is built, so the counts cover just the property values.
    test::MemoryWatch watch;
    for (const MappedProperty& property : mappedProperties) {
        // The first argument is non-zero here and zero in other tests; the answer must be the same
        // setting either way.
        PropValue* value = definition.GetPropertyValue(0x77u, property.propId);
        ASSERT_NE(value, nullptr) << property.name;
        ASSERT_EQ(value->GetClassId(), PropDwordClassId) << property.name;
        // PropDword holds a signed number, so it is cast back to unsigned to compare bits. A
        // radius of 0x80000000 arrives as INT32_MIN and returns to 0x80000000.
        EXPECT_EQ(static_cast<std::uint32_t>(static_cast<PropDword*>(value)->value),
                  settings[property.settingIndex])
            << property.name;
        value->Delete();
    }
    EXPECT_EQ(Snapshot(definition), settings);
    // One release for each allocation: Delete leaves nothing behind, and reading keeps nothing for
    // itself.
    EXPECT_EQ(watch.Allocations(), watch.Releases());
}

TEST(PropertySheetTest, UnsignedSettingsReadAsTheirBits) {
    CircularMvt definition;
    // The largest unsigned number has all 32 bits set, which a signed reader sees as -1. It is
    // neither clamped nor refused.
    definition.radius = 4294967295u;
    definition.startAngle = 0x80000000u;
    PropValue* radius = definition.GetPropertyValue(0, 0x52007);
    PropValue* startAngle = definition.GetPropertyValue(0, 0x52009);
    ASSERT_NE(radius, nullptr);
    ASSERT_NE(startAngle, nullptr);
    EXPECT_EQ(static_cast<PropDword*>(radius)->value, -1);
    EXPECT_EQ(static_cast<PropDword*>(startAngle)->value, INT32_MIN);
    radius->Delete();
    startAngle->Delete();
}

TEST(PropertySheetTest, PropertiesWithoutASettingReadAsZero) {
    CircularMvt definition;
    // With the defaults, several settings are already zero. Making them non-zero means that a zero
    // answer cannot be some setting read by mistake.
    ChangeAll(definition);
    ForEachIdentifier([&](std::uint32_t propId) {
        if (IsMapped(propId) || propId == AuthorId || propId == VersionId) {
            // Leaves the lambda, not the test, so the sweep goes on to the next identifier. A
            // failed ASSERT in the lambda does the same.
            return;
        }
        PropValue* value = definition.GetPropertyValue(0, propId);
        // An unknown identifier still gets an object, a PropDword of zero, which the caller must
        // delete; null is reserved for lack of memory.
        ASSERT_NE(value, nullptr) << std::hex << propId;
        ASSERT_EQ(value->GetClassId(), PropDwordClassId) << std::hex << propId;
        EXPECT_EQ(static_cast<PropDword*>(value)->value, 0) << std::hex << propId;
        value->Delete();
    });
}

TEST(PropertySheetTest, TextsReadAsTheirCharactersAndTerminator) {
    struct Case {
        const char* name;
        std::uint32_t propId;
        // A std::string, because it can hold the terminator as an ordinary character: "1.0" with
        // length 4 is three characters and a null.
        std::string expected;
    };
    const Case cases[] = {
        {"author", AuthorId, std::string(AuthorName, sizeof(AuthorName))},
        {"version", VersionId, std::string("1.0", 4)},
    };
    // Shows that AuthorName is an array with one null, at its end. Were it a pointer, sizeof would
    // give the pointer's size and the expected text would be wrong.
    ASSERT_EQ(sizeof(AuthorName), std::strlen(AuthorName) + 1);
    CircularMvt definition;
    test::MemoryWatch watch;
    for (const Case& c : cases) {
        // Two reads of the same property, to show that each caller gets an object and a buffer of
        // its own.
        PropValue* first = definition.GetPropertyValue(0, c.propId);
        PropValue* second = definition.GetPropertyValue(0, c.propId);
        ASSERT_NE(first, nullptr) << c.name;
        ASSERT_NE(second, nullptr) << c.name;
        ASSERT_EQ(first->GetClassId(), PropDataClassId) << c.name;
        const auto& data = *static_cast<PropData*>(first);
        EXPECT_EQ(data.size, c.expected.size()) << c.name;
        EXPECT_EQ(Content(data), c.expected) << c.name;
        EXPECT_NE(first, second) << c.name;
        EXPECT_NE(static_cast<PropData*>(second)->data, data.data) << c.name;
        // Equality goes by content, since the two buffers were just shown to be at different
        // addresses.
        EXPECT_EQ(first->IsEqual(second), 1) << c.name;
        first->Delete();
        second->Delete();
    }
    // Two texts, read twice, with two blocks each, the object and its character buffer: 2 x 2 x 2
    // = 8.
    EXPECT_EQ(watch.Allocations(), 8u);
    EXPECT_EQ(watch.Releases(), 8u);
}

TEST(PropertySheetTest, ValueWithoutMemoryIsNull) {
    CircularMvt definition;
    // One or more of each kind: plain settings, the check box, an identifier with no setting, and
    // the two texts.
    const std::uint32_t ids[] = {0x52005, 0x52007, MoveAtStartId, 0x52000, AuthorId, VersionId};
    // Without an argument it refuses the first allocation too, so no object can be made and the
    // answer must be null.
    test::AllocationFailure failure;
    for (const std::uint32_t propId : ids) {
        EXPECT_EQ(definition.GetPropertyValue(0, propId), nullptr) << std::hex << propId;
    }
}

TEST(PropertySheetTest, TextWithoutMemoryForItsCharactersIsEmpty) {
    CircularMvt definition;
    for (const std::uint32_t propId : {AuthorId, VersionId}) {
        // Declared outside the inner block so that the failure has ended by the time the value is
        // examined and deleted.
        PropValue* value = nullptr;
        {
            test::AllocationFailure failure(1); // the object, then no buffer
            value = definition.GetPropertyValue(0, propId);
        }
        ASSERT_NE(value, nullptr) << std::hex << propId;
        ASSERT_EQ(value->GetClassId(), PropDataClassId);
        // Size must drop to zero along with the missing buffer, or a reader trusting size would
        // run through a null pointer.
        EXPECT_EQ(static_cast<PropData*>(value)->size, 0u);
        EXPECT_EQ(static_cast<PropData*>(value)->data, nullptr);
        // Delete has to cope with a value whose buffer was never allocated.
        value->Delete();
    }
}

// ---- SetPropertyValue

TEST(PropertySheetTest, EachPropertyWritesOnlyItsOwnSetting) {
    for (const MappedProperty& property : mappedProperties) {
        // A new definition for each property, so a stray write cannot be hidden by an earlier one.
        CircularMvt definition;
        MvtBase& movement = definition;
        Settings expected = Snapshot(definition);
        // Gives -1000 to -1009, one number per setting and none of them a default. For radius,
        // index 3, it is -1003.
        const std::int32_t newValue = -1000 - static_cast<std::int32_t>(property.settingIndex);
        expected[property.settingIndex] = static_cast<std::uint32_t>(newValue);

        PropDword value(newValue);
        test::MemoryWatch watch;
        // The value lives on the stack and stays the caller's: its number is copied into the
        // setting, with nothing allocated or released.
        movement.SetPropertyValue(0x99u, property.propId, &value);
        EXPECT_EQ(Snapshot(definition), expected) << property.name;
        EXPECT_EQ(value.value, newValue) << property.name;
        EXPECT_EQ(watch.Allocations(), 0u) << property.name;
        EXPECT_EQ(watch.Releases(), 0u) << property.name;
    }
}

TEST(PropertySheetTest, SettingsTakeValuesUncheckedBitForBit) {
    struct Case {
        const char* name;
        std::uint32_t propId;
        std::int32_t value;
        // A plain function pointer; the lambdas in the table capture nothing, so they convert to
        // it.
        std::uint32_t (*setting)(const CircularMvt&);
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"radius -1", 0x52007, -1, [](const CircularMvt& m) { return m.radius; }, 4294967295u},
        {"startAngle 400", 0x52009, 400, [](const CircularMvt& m) { return m.startAngle; }, 400},
        {"startAngle -1", 0x52009, -1, [](const CircularMvt& m) { return m.startAngle; },
         4294967295u},
        {"onCompletion 7", 0x5200D, 7,
         [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.onCompletion); }, 7},
        {"centreX below its range", 0x52005, -20000,
         [](const CircularMvt& m) { return static_cast<std::uint32_t>(m.centreX); },
         static_cast<std::uint32_t>(-20000)},
    };
    // The sheet's ranges are not enforced here. A startAngle of 400 is stored as 400, a centreX of
    // -20000 stays below the sheet's -16000, and a radius of -1 becomes 4294967295.
    for (const Case& c : cases) {
        CircularMvt definition;
        PropDword value(c.value);
        definition.SetPropertyValue(0, c.propId, &value);
        EXPECT_EQ(c.setting(definition), c.expected) << c.name;
    }
}

TEST(PropertySheetTest, PropertiesWithoutASettingTakeNothing) {
    ForEachIdentifier([](std::uint32_t propId) {
        if (IsMapped(propId)) {
            return;
        }
        CircularMvt definition;
        const Settings before = Snapshot(definition);
        // Two different numbers are tried because one alone could equal a setting's default and
        // hide a write. Zero would also clear the default flags if the check box took values.
        PropDword value(0);
        definition.SetPropertyValue(0, propId, &value);
        PropDword other(12345);
        definition.SetPropertyValue(0, propId, &other);
        EXPECT_EQ(Snapshot(definition), before) << std::hex << propId;
    });
}

TEST(PropertySheetTest, NullValueChangesNothing) {
    // The mapped identifiers are included, so null must be caught before the value's class is
    // asked for.
    ForEachIdentifier([](std::uint32_t propId) {
        CircularMvt definition;
        ChangeAll(definition);
        const Settings before = Snapshot(definition);
        definition.SetPropertyValue(0, propId, nullptr);
        EXPECT_EQ(Snapshot(definition), before) << std::hex << propId;
    });
}

// A PropData's size sits where a PropDword keeps its value; it must not become a setting.
TEST(PropertySheetTest, ValuesOtherThanAPropDwordAreIgnored) {
    for (const MappedProperty& property : mappedProperties) {
        CircularMvt definition;
        const Settings before = Snapshot(definition);
        // Twenty characters and the terminator make a size of 21, which is no setting's default,
        // so taking it for a number would show.
        PropData text("a text of twenty-two");
        // A size without any characters; its 8 also differs from the defaults.
        PropData zeros(8, nullptr);
        ForeignValue foreign;
        definition.SetPropertyValue(0, property.propId, &text);
        definition.SetPropertyValue(0, property.propId, &zeros);
        definition.SetPropertyValue(0, property.propId, &foreign);
        EXPECT_EQ(Snapshot(definition), before) << property.name;
        EXPECT_EQ(text.size, 21u);
        EXPECT_EQ(zeros.size, 8u);
    }
}

// ---- The check box

TEST(PropertySheetTest, CheckBoxIsBitZeroOfFlagsAlone) {
    struct Step {
        // Zero clears the box and any other number checks it, negative ones included.
        std::int32_t state;
        std::uint32_t flagsAfter;
        std::int32_t checkAfter;
    };
    struct Case {
        const char* name;
        std::uint32_t flagsBefore;
        // The steps run in turn on one definition, so each starts from the flags the previous step
        // left.
        Step steps[4];
    };
    const Case cases[] = {
        {"default flags", 1, {{0, 0, 0}, {2, 1, 1}, {0, 0, 0}, {-1, 1, 1}}},
        {"other bits set",
         0xFFFFFFFEu,
         {{2, 0xFFFFFFFFu, 1}, {0, 0xFFFFFFFEu, 0}, {1, 0xFFFFFFFFu, 1}, {1, 0xFFFFFFFFu, 1}}},
        {"bit 31",
         0x80000001u,
         {{0, 0x80000000u, 0}, {0, 0x80000000u, 0}, {7, 0x80000001u, 1}, {0, 0x80000000u, 0}}},
    };
    for (const Case& c : cases) {
        CircularMvt definition;
        MvtBase& movement = definition;
        definition.flags = c.flagsBefore;
        for (const Step& step : c.steps) {
            // Changes one bit and keeps the other 31. State 7 on 0x80000000 gives 0x80000001, not
            // 0x80000007: the state is reduced to yes or no before it reaches flags.
            movement.SetPropertyCheck(0x55u, MoveAtStartId, step.state);
            EXPECT_EQ(definition.flags, step.flagsAfter) << c.name << ", state " << step.state;
            EXPECT_EQ(movement.GetPropertyCheck(0x55u, MoveAtStartId), step.checkAfter)
                << c.name << ", state " << step.state;
        }
    }
}

TEST(PropertySheetTest, CheckReadsOnlyBitZero) {
    CircularMvt definition;
    definition.flags = 2;
    EXPECT_EQ(definition.GetPropertyCheck(0, MoveAtStartId), 0);
    definition.flags = 0xFFFFFFFFu;
    // The answer is 1, not the whole flags word.
    EXPECT_EQ(definition.GetPropertyCheck(0, MoveAtStartId), 1);
}

TEST(PropertySheetTest, OtherPropertiesHaveNoCheckBox) {
    ForEachIdentifier([](std::uint32_t propId) {
        if (propId == MoveAtStartId) {
            return;
        }
        // Box clear, box checked, and each bit set: the answer must be 0 whatever flags holds.
        for (const std::uint32_t flags : {0u, 1u, 0xFFFFFFFFu}) {
            CircularMvt definition;
            definition.flags = flags;
            const Settings before = Snapshot(definition);
            EXPECT_EQ(definition.GetPropertyCheck(0, propId), 0) << std::hex << propId;
            // Both states are written, because the one that matches the current bit would change
            // nothing even if it were obeyed.
            definition.SetPropertyCheck(0, propId, 0);
            definition.SetPropertyCheck(0, propId, 1);
            EXPECT_EQ(Snapshot(definition), before) << std::hex << propId;
        }
    });
}

} // namespace
} // namespace orvant
