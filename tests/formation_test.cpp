// A formation as authors write it: whole Starting Angles and radii spread over the objects, the
// events' targets, and the link's and command line's forms, with their refusals.
#include "scenario/formation.h"
#include "scenario/scenario.h"
#include "scenario/scenario_format.h"
#include "units/spread.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace scenario {
namespace {

// Every count from 1 to 64 over whole turns and arcs either way: each angle is the nearest whole
// degree to its exact place, within 0 to 359, and the gaps add up to the span and differ by at
// most one degree.
TEST(FormationTest, SpreadsEveryCountOverTurnsAndArcs) {
    struct Span {
        std::int32_t from;
        std::int32_t to;
    };
    // These cover turns in both directions, arcs in both directions, and 0 to 1, where 64 objects
    // share two angles and most gaps are 0.
    const Span spans[] = {{0, 360}, {90, 450}, {359, -1}, {0, 90}, {10, 350}, {90, 0}, {0, 1}};
    for (const Span& span : spans) {
        // In a whole turn the end is the start again, so no object is placed there and the last
        // gap leads back to the first: count gaps. An arc has an object at both ends, so it has
        // one gap fewer.
        const bool turn = units::IsFullTurn(span.from, span.to);
        const double length = span.to - span.from;
        for (std::uint32_t count = 1; count <= MaxObjects; ++count) {
            const units::Spread spread = units::SpreadAngles(count, span.from, span.to);
            const std::string which = std::to_string(count) + " over " + std::to_string(span.from) +
                                      ":" + std::to_string(span.to);
            // This must stop the test on failure, because the loop below indexes the values up to
            // count.
            ASSERT_EQ(spread.values.size(), count) << which;
            ASSERT_EQ(spread.gaps.size(), turn ? count : count - 1) << which;
            const double parts = turn ? count : count - 1;
            for (std::uint32_t k = 0; k < count; ++k) {
                // One object on an arc has no parts, and dividing by zero would give NaN, so it is
                // taken to stand at the start.
                const double exact = span.from + (parts == 0 ? 0 : length * k / parts);
                // fmod keeps the sign of its first operand, so 360 is added and the remainder
                // taken again to land in 0 to 360 for negative angles too.
                const double wrapped = std::fmod(std::fmod(exact, 360) + 360, 360);
                const double off = std::fabs(wrapped - spread.values[k]);
                // The distance is measured round the circle: an exact 359.6 shown as 0 is off by
                // 0.4, not 359.6. Exactly 0.5 is allowed, as a half can be cut either way.
                EXPECT_LE(std::fmin(off, 360 - off), 0.5) << which << ", object " << k + 1;
                EXPECT_GE(spread.values[k], 0) << which;
                EXPECT_LE(spread.values[k], 359) << which;
            }
            // A single object on an arc leaves this empty, and the iterators found below could not
            // then be dereferenced.
            if (!spread.gaps.empty()) {
                // Gaps are counted as positive in either direction, so they add up to the length
                // without its sign.
                EXPECT_EQ(std::accumulate(spread.gaps.begin(), spread.gaps.end(), 0),
                          static_cast<int>(std::fabs(length)))
                    << which;
                const auto [least, most] =
                    std::minmax_element(spread.gaps.begin(), spread.gaps.end());
                EXPECT_LE(*most - *least, 1) << which;
            }
        }
    }
}

// The angles and gaps authors are told, for counts that divide the turn and counts that do not.
TEST(FormationTest, SaysTheWholeAnglesAndTheirGaps) {
    struct Case {
        std::uint32_t count;
        std::int32_t from;
        std::int32_t to;
        std::string angles;
        std::string gaps;
    };
    // Seven over a turn are 51.43 degrees apart: 102.86 becomes 103 and 154.29 becomes 154, giving
    // gaps of 52 and 51. Four from 350 to 370 pass 360, so 363.33 is shown as 3.
    const Case cases[] = {
        {1, 30, 390, "30", "gaps of 360 degrees"},
        {4, 0, 360, "0, 90, 180, 270", "gaps of 90 degrees"},
        {7, 0, 360, "0, 51, 103, 154, 206, 257, 309", "gaps of 51 and 52 degrees"},
        {8, 0, 360, "0, 45, 90, 135, 180, 225, 270, 315", "gaps of 45 degrees"},
        {3, 300, 660, "300, 60, 180", "gaps of 120 degrees"},
        {64, 0, 360, "", "gaps of 5 and 6 degrees"},
        {3, 0, 90, "0, 45, 90", "gaps of 45 degrees"},
        {5, 90, 0, "90, 67, 45, 22, 0", "gaps of 22 and 23 degrees"},
        {1, 45, 135, "45", "no gaps"},
        {4, 350, 370, "350, 357, 3, 10", "gaps of 6 and 7 degrees"},
    };
    for (const Case& c : cases) {
        const units::Spread spread = units::SpreadAngles(c.count, c.from, c.to);
        // An empty text means that the angles are too many to spell out in the table, so the gaps
        // alone are checked.
        if (!c.angles.empty()) {
            EXPECT_EQ(units::ValuesText(spread), c.angles) << c.count;
        }
        EXPECT_EQ(units::GapsText(spread, "degrees"), c.gaps) << c.count;
    }
    // Radii do not wrap and both ends are used: 85 - 40 over three gaps is 15.
    const units::Spread radii = units::SpreadValues(4, 40, 85);
    EXPECT_EQ(units::ValuesText(radii), "40, 55, 70, 85");
    EXPECT_EQ(units::GapsText(radii, "pixels"), "gaps of 15 pixels");
    EXPECT_EQ(units::ValuesText(units::SpreadValues(3, 100, 50)), "100, 75, 50");
}

TEST(FormationTest, EventsNameTheirObject) {
    struct Case {
        const char* typed;
        std::uint32_t target;
        const char* written;
    };
    // Leaving out the target and writing #all mean the same, and the shorter form is the one
    // written back. A blank before # is dropped, while a time in seconds stays in seconds.
    const Case cases[] = {
        {"stop@50#2", 2, "stop@50#2"},
        {"stop@50", EveryObject, "stop@50"},
        {"stop@50#all", EveryObject, "stop@50"},
        {"setRadius:120@2.5s #64", 64, "setRadius:120@2.5s#64"},
        {"setPosition:300:300@90#1", 1, "setPosition:300:300@90#1"},
    };
    for (const Case& c : cases) {
        const Parsed<Event> event = ParseEvent(c.typed, 60);
        ASSERT_TRUE(event.Ok()) << c.typed << ": " << event.problem;
        EXPECT_EQ(event.value.target, c.target) << c.typed;
        EXPECT_EQ(FormatEvent(event.value), c.written) << c.typed;
        // The text may change on the way, as #all does, but the event read back from it must be
        // equal.
        EXPECT_EQ(ParseEvent(FormatEvent(event.value), 60).value, event.value) << c.typed;
    }
    // Objects are numbered from 1, so 0 is refused like a missing number, a word or a negative.
    for (const char* bad : {"stop@50#0", "stop@50#", "stop@50#two", "stop@50#-1"}) {
        const Parsed<Event> event = ParseEvent(bad, 60);
        EXPECT_FALSE(event.Ok()) << bad;
        EXPECT_NE(event.problem.find("#N names one from 1"), std::string::npos) << event.problem;
    }
    // A file's # names an object after a step, and starts a comment after a blank.
    const ParsedFile file = ParseScenarioFile("stop@50#2 # the second shield\n# a note\n", 60);
    ASSERT_EQ(file.events.size(), 1U);
    EXPECT_EQ(file.events[0].event.target, 2U);
    EXPECT_TRUE(file.problems.empty());
}

TEST(FormationTest, RefusesWhatNoFormationHolds) {
    // 65 is one above the limit that 64 meets below, and 1e1 is refused although it would be ten
    // as a floating-point number.
    for (const char* count : {"0", "65", "eight", "1e1", ""}) {
        EXPECT_FALSE(ParseObjectCount(count).Ok()) << count;
    }
    EXPECT_EQ(ParseObjectCount("64").value, 64U);
    const Parsed<SpreadRange> noArc = ParseAngleSpread("90:90");
    EXPECT_NE(noArc.problem.find("arc of 0 degrees"), std::string::npos) << noArc.problem;
    // 360:0 is as long as a turn but is still refused, so this parser is stricter than
    // SpreadAngles, which takes 359 to -1 above.
    for (const char* spread : {"0:361", "360:0", "0", "a:b", "0:90:180"}) {
        EXPECT_FALSE(ParseAngleSpread(spread).Ok()) << spread;
    }
    EXPECT_FALSE(ParseRadiusSpread("60:60").Ok());
    EXPECT_FALSE(ParseRadiusSpread("60:-1").Ok());
    EXPECT_FALSE(ParseObjectChange("0:radius=1").Ok());
    EXPECT_FALSE(ParseObjectChange("3:speed=1").Ok());

    Formation formation;
    formation.objects = 8;
    // The parser accepts object 9 because it does not know how many objects there are. That is
    // checked only when CheckFormation sees the whole formation.
    formation.changes.push_back(ParseObjectChange("9:radius=120").value);
    EXPECT_NE(CheckFormation(formation, {}).find("object 9 (radius), but the formation has 8"),
              std::string::npos);
    // The bad setting is removed so that the event is the one fault left and the message must be
    // about it.
    formation.changes.clear();
    const std::string late = CheckFormation(formation, {ParseEvent("stop@50#9", 60).value});
    EXPECT_NE(late.find("is for object 9, but the formation has 8 objects"), std::string::npos)
        << late;
}

// A link of a formation reads back into what wrote it; each object gets the spread's angle, then
// its own settings, and the events for it.
TEST(FormationTest, LinkAndCommandLineCarryTheFormation) {
    // The # of a target is written %23, since a bare # would end the query and begin the link's
    // fragment. The order of the parts matters, because the same text is expected back from
    // FormatQuery.
    const std::string query = "radius=60&angularVelocity=-150&objects=8&spread=0:360&"
                              "3.radius=120&steps=240&actions=stop@50%233,reverse@60";
    const ParsedScenario parsed = ParseQuery(query);
    ASSERT_TRUE(parsed.problems.empty()) << parsed.problems[0].text;
    const Formation& formation = parsed.scenario.formation;
    EXPECT_EQ(formation.objects, 8U);
    // The spread comes first and the object's own settings after it. Eight objects over a turn are
    // 45 degrees apart, so the third stands at 90.
    const std::vector<SettingChange> third = ObjectSettings(formation, 3);
    ASSERT_EQ(third.size(), 2U);
    EXPECT_STREQ(third[0].setting->name, "startAngle");
    EXPECT_EQ(third[0].bits, 90U);
    EXPECT_STREQ(third[1].setting->name, "radius");
    EXPECT_EQ(third[1].bits, 120U);
    // Object 3 gets its own stop and the reverse meant for all, while object 2 gets the reverse
    // alone.
    EXPECT_EQ(ObjectEvents(parsed.scenario.events, 3).size(), 2U);
    EXPECT_EQ(ObjectEvents(parsed.scenario.events, 2).size(), 1U);

    DefinitionValues definition;
    // Starts from the defaults because the link leaves out settings that still have them: centreX,
    // for one, does not appear in the expected query.
    for (std::size_t i = 0; i < SettingCount; ++i) {
        definition.bits[i] = static_cast<std::uint32_t>(Settings[i].defaultValue);
    }
    definition.bits[2] = 60;
    // Settings are kept as 32-bit patterns, so a negative value is stored by its bits and must be
    // written back as -150.
    definition.bits[4] = static_cast<std::uint32_t>(-150);
    EXPECT_EQ(FormatQuery(definition, 240, 60, parsed.scenario.events, formation), query);
    // The same parts take another form here: the object is set off by a colon instead of a dot,
    // and # is written plainly because no link encoding applies.
    EXPECT_EQ(FormatCommandLine(definition, 240, 60, parsed.scenario.events, CommandPrompt::Windows,
                                formation),
              "mvxhost run orvant-circular.mvx --set radius=60 --set angularVelocity=-150 "
              "--objects 8 --spread 0:360 --set 3:radius=120 --steps 240 --action stop@50#3 "
              "--action reverse@60 --csv circular.csv");
    // One object alone is written as ever: no formation's parts.
    EXPECT_EQ(FormatQuery(definition, 240, 60, {}, Formation{}),
              FormatQuery(definition, 240, 60, {}));
}

TEST(FormationTest, LinkRefusesPartsForObjectsItDoesNotHave) {
    // Each part is judged by itself: the setting for object 3, the empty arc and the event for
    // object 5 are dropped, while the count and the event for object 2 survive. %40 stands for @.
    const ParsedScenario parsed =
        ParseQuery("objects=2&3.radius=120&spread=0:0&actions=stop%4050%235,start%4060%232");
    const Scenario& scenario = parsed.scenario;
    EXPECT_EQ(scenario.formation.objects, 2U);
    EXPECT_TRUE(scenario.formation.changes.empty());
    EXPECT_FALSE(scenario.formation.angles.given);
    ASSERT_EQ(scenario.events.size(), 1U);
    EXPECT_EQ(scenario.events[0].target, 2U);
    // The problems are joined into one text so that the checks do not depend on their order.
    std::string said;
    for (const Problem& problem : parsed.problems) {
        said += problem.kind + ": " + problem.text + "\n";
    }
    for (const char* words : {"objects: a setting of object 3 (radius), but the formation has 2",
                              "spread: spread: \"0:0\" spreads over an arc of 0 degrees",
                              "is for object 5, but the formation has 2 objects"}) {
        EXPECT_NE(said.find(words), std::string::npos) << words << " not in:\n" << said;
    }
    EXPECT_FALSE(ParseQuery("objects=65").problems.empty());
}

} // namespace
} // namespace scenario
