// A run's steps in the codes the picture's path is drawn from, read back as the path reads them.
#include "picture/step_code.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace picture {
namespace {

// The kept codes, read back in order.
struct Bytes {
    const std::vector<unsigned char>& bytes;
    std::size_t at = 0;
    unsigned char Byte() { return at < bytes.size() ? bytes[at++] : 0x80; }
};

StepResult MakeStep(std::uint32_t number, std::int32_t moving, std::int32_t x, std::int32_t y,
                    std::int32_t centreBeforeX, std::int32_t centreAfterX) {
    StepResult step;
    step.step = number;
    step.moving = moving;
    step.x = x;
    step.y = y;
    step.before.centreX = centreBeforeX;
    step.before.centreY = ~centreBeforeX;
    step.after.centreX = centreAfterX;
    step.after.centreY = ~centreAfterX;
    return step;
}

TEST(StepCodeTest, KeepsWhatThePathReadsOfEachStepThatTellsIt) {
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Least = std::numeric_limits<std::int32_t>::min();
    struct Case {
        StepResult step;
        scenario::StepEvent kind{};
        bool kept{};
    };
    const Case cases[] = {
        {MakeStep(1, 1, 100, 200, 50, 50), scenario::StepEvent::None, true},
        {MakeStep(2, 1, 101, 199, 50, 50), scenario::StepEvent::None, true},
        // Nothing moved and the centre stayed: the path hears nothing of it.
        {MakeStep(3, 0, 101, 199, 50, 50), scenario::StepEvent::Stopped, false},
        // A step later than the next, far across the whole 32-bit range, both ways.
        {MakeStep(1000000, 1, Most, Least, 50, 50), scenario::StepEvent::None, true},
        {MakeStep(1000001, 1, Least, Most, 50, 50), scenario::StepEvent::Reset, true},
        // The centre set before the Move, and moved by it, without the object moving.
        {MakeStep(1000002, 0, Least, Most, Least, Most), scenario::StepEvent::None, true},
        {MakeStep(1000003, 1, 0, 0, Most, Most), scenario::StepEvent::Reset, true},
    };
    std::vector<unsigned char> bytes;
    LastStep written;
    std::vector<const Case*> kept;
    for (const Case& c : cases) {
        unsigned char room[LongestStepCode];
        const unsigned char* end = PutStep(room, c.step, c.kind, written);
        EXPECT_EQ(end != room, c.kept) << "step " << c.step.step;
        bytes.insert(bytes.end(), static_cast<const unsigned char*>(room), end);
        if (c.kept) {
            kept.push_back(&c);
        }
    }
    Bytes reader{bytes};
    LastStep read;
    bool damaged = false;
    for (const Case* c : kept) {
        StepResult step;
        const scenario::StepEvent kind = GetStep(reader, step, read, damaged);
        const StepResult& want = c->step;
        EXPECT_EQ(step.step, want.step);
        EXPECT_EQ(step.moving != 0, want.moving != 0) << "step " << want.step;
        EXPECT_EQ(step.x, want.x) << "step " << want.step;
        EXPECT_EQ(step.y, want.y) << "step " << want.step;
        EXPECT_EQ(step.before.centreX, want.before.centreX) << "step " << want.step;
        EXPECT_EQ(step.before.centreY, want.before.centreY) << "step " << want.step;
        EXPECT_EQ(step.after.centreX, want.after.centreX) << "step " << want.step;
        EXPECT_EQ(step.after.centreY, want.after.centreY) << "step " << want.step;
        EXPECT_EQ(kind == scenario::StepEvent::Reset, c->kind == scenario::StepEvent::Reset);
    }
    EXPECT_EQ(reader.at, bytes.size());
    EXPECT_FALSE(damaged);
}

TEST(StepCodeTest, ANumberPastFiveGroupsIsDamaged) {
    const std::vector<unsigned char> bytes = {0x01, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86};
    Bytes reader{bytes};
    LastStep last;
    StepResult step;
    bool damaged = false;
    GetStep(reader, step, last, damaged);
    EXPECT_TRUE(damaged);
}

} // namespace
} // namespace picture
