// The step at which the spiral first leaves its band, found by running the real runtime movement
// as mvxhost info and the preview page both find it, and the words they give it.
#include "scenario/band_edge.h"
#include "tests/support/running_movement.h"
#include "units/wanted_spiral.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace scenario {
namespace {

// The runtime movement of a definition, with the operations the search takes.
struct SearchedMovement {
    orvant::test::RunningMovement running;

    void Start() { running.movement->Start(&running.host.object); }
    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        return running.Action(code, parameter);
    }
    std::int32_t Move() { return running.Step(); }
};

TEST(BandEdgeTest, TheModulesRunningSumDecidesTheStepAndTheWordsSayIt) {
    struct Case {
        std::int32_t spiral;
        std::uint32_t radius;
        std::int32_t maximum;
        std::uint32_t flags;
        std::int32_t onCompletion;
        const char* item; // the module's name of the completion action
        const char* text;
    };
    const Case cases[] = {
        // 0.4 pixels per step is no binary fraction: the sum passes 150 one step before a count
        // in whole numbers says.
        {20, 50, 150, 1, 0, "Stop",
         "band's edge: the radius goes above the maximum 150 at step 250, 4.17 seconds at 60 "
         "frames per second, found by running the module; then Stop"},
        {1, 50, 51, 1, 1, "Reset",
         "band's edge: the radius goes above the maximum 51 at step 50, 0.83 seconds at 60 frames "
         "per second, found by running the module; then Reset"},
        // 2 pixels per step is exact: 150 itself is inside, 152 is not.
        {100, 50, 150, 1, 0, "Stop",
         "band's edge: the radius goes above the maximum 150 at step 51, 0.85 seconds at 60 "
         "frames per second, found by running the module; then Stop"},
        {-100, 50, 500, 0, 7, "",
         "band's edge: the radius goes below the minimum 5 at step 23, 0.38 seconds at 60 frames "
         "per second, found by running the module (counted from a Start: the movement starts "
         "stopped); then nothing (onCompletion 7 is no completion action), and the spiral runs on "
         "past it"},
        {1, 0, 30000, 1, 0, "Stop",
         "band's edge: not reached within 1000 steps (16.67 seconds at 60 frames per second)"},
        {0, 50, 150, 1, 0, "Stop", ""},
    };
    for (const Case& c : cases) {
        SearchedMovement movement;
        orvant::CircularMvt& definition = movement.running.definition;
        definition.spiralVelocity = c.spiral;
        definition.radius = c.radius;
        definition.minSpiralRadius = c.radius == 0 ? 0 : 5;
        definition.maxSpiralRadius = c.maximum;
        definition.flags = c.flags;
        definition.onCompletion = c.onCompletion;
        movement.running.Initialize();
        BandSettings settings;
        settings.startsStopped = c.flags != orvant::MoveAtStart;
        settings.radius = c.radius;
        settings.spiralVelocity = c.spiral;
        settings.minSpiralRadius = definition.minSpiralRadius;
        settings.maxSpiralRadius = c.maximum;
        settings.onCompletion = c.onCompletion;
        const BandEdge edge = FindBandEdge(movement, settings, 1000);
        EXPECT_EQ(BandEdgeText(edge, settings, 60, c.item), c.text) << c.spiral << " " << c.maximum;
    }
}

TEST(BandEdgeTest, TheSecondsFollowTheFrameRate) {
    BandEdge edge;
    edge.spiralRuns = true;
    edge.reached = true;
    edge.step = 250;
    edge.above = true;
    BandSettings settings;
    settings.maxSpiralRadius = 150;
    EXPECT_EQ(BandEdgeText(edge, settings, 50, "Stop"),
              "band's edge: the radius goes above the maximum 150 at step 250, 5 seconds at 50 "
              "frames per second, found by running the module; then Stop");
    edge.step = 1;
    EXPECT_EQ(BandEdgeText(edge, settings, 1, "Stop"),
              "band's edge: the radius goes above the maximum 150 at step 1, 1 second at 1 frame "
              "per second, found by running the module; then Stop");
}

// The spiral helper's whole values, put into the settings, leave the band where its times say: at
// the first step that has covered the wanted change of radius.
TEST(BandEdgeTest, TheSpiralHelpersValuesReachTheEndRadiusInTheirTime) {
    struct Case {
        std::int32_t from;
        std::int32_t to;
        double seconds;
    };
    const Case cases[] = {{50, 150, 2}, {150, 50, 2}, {20, 300, 7.5}, {300, 0, 1}, {0, 1, 100}};
    constexpr double Frames = 60;
    for (const Case& c : cases) {
        const units::WantedSpiral wanted = units::WantSpiral(c.from, c.to, c.seconds, Frames);
        ASSERT_TRUE(wanted.possible);
        const std::pair<std::int32_t, double> choices[] = {{wanted.faster, wanted.fasterSeconds},
                                                           {wanted.slower, wanted.slowerSeconds}};
        for (const auto& [value, seconds] : choices) {
            if (value == 0) {
                continue;
            }
            SearchedMovement movement;
            orvant::CircularMvt& definition = movement.running.definition;
            definition.radius = static_cast<std::uint32_t>(wanted.radius);
            definition.spiralVelocity = value;
            definition.minSpiralRadius = wanted.minimum;
            definition.maxSpiralRadius = wanted.maximum;
            movement.running.Initialize();
            BandSettings settings;
            settings.radius = definition.radius;
            settings.spiralVelocity = value;
            settings.minSpiralRadius = wanted.minimum;
            settings.maxSpiralRadius = wanted.maximum;
            const BandEdge edge = FindBandEdge(movement, settings, 1000000);
            const std::string what = std::to_string(c.from) + " to " + std::to_string(c.to) +
                                     " with " + std::to_string(value);
            ASSERT_TRUE(edge.reached) << what;
            EXPECT_EQ(edge.above, c.to > c.from) << what;
            // The radius is past the end after the edge's step, and not yet one step before it
            // (a radius equal to the end is still inside).
            const double steps = seconds * Frames;
            EXPECT_LE(steps, edge.step + 1e-6) << what;
            EXPECT_GT(steps + 1 + 1e-6, edge.step) << what;
        }
    }
}

} // namespace
} // namespace scenario
