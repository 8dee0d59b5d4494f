// The circular movement's definition: its defaults, Clone, equality, accepted codes and Delete.
#include "definition/circular_mvt.h"
#include "module/entry.h"
#include "services/module_instance.h"
#include "tests/support/test_memory.h"

#include <gtest/gtest.h>

namespace orvant {
namespace {

// A change to one setting, named for the messages.
struct SettingChange {
    const char* name;
    // The lambdas in the table capture nothing, which is what lets them convert to this plain
    // function pointer.
    void (*apply)(CircularMvt&);
};

// Each value must differ from the default, or the equality test would see no change: radius is 51
// against 50, and flags keeps bit 0 and adds bit 31. A setting missing from this table is not
// covered by the Clone and equality tests.
const SettingChange everySetting[] = {
    {"centreX", [](CircularMvt& m) { m.centreX = -7; }},
    {"centreY", [](CircularMvt& m) { m.centreY = 16000; }},
    {"startAngle", [](CircularMvt& m) { m.startAngle = 4294967295u; }},
    {"radius", [](CircularMvt& m) { m.radius = 51; }},
    {"minSpiralRadius", [](CircularMvt& m) { m.minSpiralRadius = 600; }},
    {"maxSpiralRadius", [](CircularMvt& m) { m.maxSpiralRadius = -1; }},
    {"flags", [](CircularMvt& m) { m.flags = 0x80000001u; }},
    {"onCompletion", [](CircularMvt& m) { m.onCompletion = CompletionReverseMovement; }},
    {"spiralVelocity", [](CircularMvt& m) { m.spiralVelocity = 100; }},
    {"angularVelocity", [](CircularMvt& m) { m.angularVelocity = -180; }},
};

// Moves every listed setting off its default, so a Clone that returned a fresh definition, or
// skipped one of these fields, would compare unequal to its source.
void ChangeAll(CircularMvt& movement) {
    for (const SettingChange& change : everySetting) {
        change.apply(movement);
    }
}

TEST(CircularMvtTest, StartsWithTheDefaultSettings) {
    const CircularMvt movement;
    EXPECT_EQ(movement.centreX, 200);
    EXPECT_EQ(movement.centreY, 200);
    EXPECT_EQ(movement.startAngle, 0u);
    EXPECT_EQ(movement.radius, 50u);
    EXPECT_EQ(movement.minSpiralRadius, 5);
    EXPECT_EQ(movement.maxSpiralRadius, 500);
    EXPECT_EQ(movement.flags, 1u);
    EXPECT_EQ(movement.onCompletion, CompletionStop);
    EXPECT_EQ(movement.spiralVelocity, 0);
    EXPECT_EQ(movement.angularVelocity, 180);
    // This follows from the default flags of 1, whose bit 0 is set.
    EXPECT_EQ(movement.MovesAtStart(), 1);
}

TEST(CircularMvtTest, GivesTheModuleHandleForItsTexts) {
    // Without the attach notification the handle could still be null.
    DllMain(NativeModuleHandle(), DLL_PROCESS_ATTACH, nullptr);
    const CircularMvt movement;
    EXPECT_EQ(movement.GetModuleInstance(), ModuleInstance);
    // The comparison above would also hold if both handles were null, so this check is needed as
    // well.
    EXPECT_NE(movement.GetModuleInstance(), nullptr);
}

TEST(CircularMvtTest, CloneIsAnIndependentEqualCopy) {
    CircularMvt source;
    ChangeAll(source);
    MvtBase* clone = source.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, &source);
    // Equality is asked from both sides because each call runs the IsEqual of a different object.
    EXPECT_EQ(clone->IsEqual(&source), 1);
    EXPECT_EQ(source.IsEqual(clone), 1);

    // Changing the copy must end the equality and leave the source at 51, the radius that
    // ChangeAll gave it.
    static_cast<CircularMvt*>(clone)->radius = 7;
    EXPECT_EQ(clone->IsEqual(&source), 0);
    EXPECT_EQ(source.radius, 51u);
    clone->Delete();
}

TEST(CircularMvtTest, CloneWithoutMemoryGivesNullAndLeavesTheSource) {
    CircularMvt source;
    ChangeAll(source);
    // A second definition with the same changes serves as the reference, since Clone gives nothing
    // to compare with here. It is built before allocation starts to fail.
    CircularMvt expected;
    ChangeAll(expected);
    test::AllocationFailure failure;
    EXPECT_EQ(source.Clone(), nullptr);
    EXPECT_EQ(source.IsEqual(&expected), 1);
}

TEST(CircularMvtTest, EverySettingTakesPartInEquality) {
    const CircularMvt defaults;
    for (const SettingChange& change : everySetting) {
        // A fresh definition for each change keeps it to a single difference, so a field that
        // IsEqual overlooks is named in the message and not hidden by another.
        CircularMvt changed;
        change.apply(changed);
        EXPECT_EQ(changed.IsEqual(&defaults), 0) << change.name;
        EXPECT_EQ(defaults.IsEqual(&changed), 0) << change.name;
        EXPECT_EQ(changed.IsEqual(&changed), 1) << change.name;
    }
    EXPECT_EQ(defaults.IsEqual(&defaults), 1);
}

TEST(CircularMvtTest, AcceptsFourCodesByTheirLowHalf) {
    struct Case {
        std::int32_t code;
        std::int32_t accepted;
    };
    // The upper 16 bits are ignored: 0x10A00 passes because its low half is 0x0A00, and 0xFFFF0400
    // passes although it is negative. 0x04000 is 0x4000, not 0x0400, and the low half of -1 is
    // 0xFFFF, so both are refused.
    const Case cases[] = {
        {0x0400, 1}, {0x0500, 1},  {0x0600, 1},
        {0x0A00, 1}, {0x10A00, 1}, {static_cast<std::int32_t>(0xFFFF0400u), 1},
        {0, 0},      {0x0401, 0},  {0x0700, 0},
        {0x0800, 0}, {0x04000, 0}, {-1, 0},
    };
    const CircularMvt movement;
    for (const Case& c : cases) {
        EXPECT_EQ(movement.AcceptsCode(c.code), c.accepted) << std::hex << c.code;
    }
}

TEST(CircularMvtTest, MovesAtStartReadsBitZeroAlone) {
    struct Case {
        std::uint32_t flags;
        std::int32_t moves;
    };
    // 0xFFFFFFFE sets every bit except bit 0 and still gives 0. The answer is exactly 0 or 1, not
    // the masked or raw flags.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {0xFFFFFFFEu, 0}, {0x80000001u, 1}};
    for (const Case& c : cases) {
        CircularMvt movement;
        movement.flags = c.flags;
        EXPECT_EQ(movement.MovesAtStart(), c.moves) << "flags " << c.flags;
    }
}

TEST(CircularMvtTest, DeleteGivesTheStorageBackOnce) {
    test::MemoryWatch watch;
    // The object is held by its base type, as CreateMvt and Clone return it. Delete releases the
    // storage itself, so no delete expression may follow it.
    MvtBase* movement = new CircularMvt();
    ASSERT_NE(movement, nullptr);
    movement->Delete();
    EXPECT_EQ(watch.Allocations(), 1u);
    EXPECT_EQ(watch.Releases(), 1u);
}

TEST(MvtBaseTest, AnswersWithItsDefaults) {
    // The base class can be created by itself, so its own answers are read here with no override
    // in the way.
    MvtBase* base = new MvtBase();
    ASSERT_NE(base, nullptr);
    const CircularMvt other;
    // An arbitrary start value, checked after Save to show that the base writes no size back.
    std::uint32_t size = 12345;
    unsigned char record[41] = {};

    EXPECT_EQ(base->GetModuleInstance(), nullptr);
    EXPECT_EQ(base->HostOperation5(1, 2), 0);
    EXPECT_EQ(base->Clone(), nullptr);
    EXPECT_EQ(base->IsEqual(&other), 0);
    EXPECT_EQ(base->HostOperation8(), 1);
    EXPECT_EQ(base->GetPropertyValue(0, 0x52005), nullptr);
    EXPECT_EQ(base->GetPropertyCheck(0, 0x52004), 0);
    EXPECT_EQ(base->HostOperation15(1, 2), 1);
    EXPECT_EQ(base->HostOperation16(1, 2), 0);
    EXPECT_EQ(base->HostOperation17(1, 2), 0);
    // The base accepts 0x0700, a code that the circular movement refuses, so a derived class must
    // override this to narrow the choice.
    EXPECT_EQ(base->AcceptsCode(0x0700), 1);
    EXPECT_EQ(base->HostOperation20(), 0);
    EXPECT_EQ(base->MovesAtStart(), 1);
    EXPECT_EQ(base->HostOperation23(), 0);
    EXPECT_EQ(base->Load(record, sizeof record, 0), 0);
    EXPECT_EQ(base->Save(record, &size, 0), 0);
    EXPECT_EQ(size, 12345u);
    EXPECT_EQ(base->CreateRunMvt(), nullptr);
    base->Delete();
}

} // namespace
} // namespace orvant
