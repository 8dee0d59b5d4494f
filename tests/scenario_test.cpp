// Whole scenarios: event lists, scenario files and page queries read with their problems, and
// written back as a query, an event list and the mvxhost command line.
#include "scenario/record_text.h"
#include "scenario/scenario.h"
#include "scenario/scenario_file.h"
#include "scenario/scenario_format.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scenario {
namespace {

// Turns a list back into the text a query would carry, so one string comparison checks names,
// arguments, steps and order together, and a failure prints both lists readably.
std::string Written(const std::vector<Event>& events) {
    return FormatEventList(events);
}

// Linear search that returns the first problem of the kind, or null when there is none. The
// pointer leads into the caller's vector, so it must not outlive it.
const Problem* ProblemOf(const std::vector<Problem>& problems, const std::string& kind) {
    for (const Problem& problem : problems) {
        if (problem.kind == kind) {
            return &problem;
        }
    }
    return nullptr;
}

// Checks that a problem of this kind exists and that its text holds all the given fragments, in
// whatever order. Matching fragments leaves the rest of the wording free to change. The last
// argument only labels failure messages.
void ExpectProblem(const std::vector<Problem>& problems, const std::string& kind,
                   const std::vector<std::string>& words, const std::string& which) {
    const Problem* problem = ProblemOf(problems, kind);
    // Stops before a null pointer is read below. A fatal assertion returns from this helper alone,
    // so the calling test goes on with its next check.
    ASSERT_NE(problem, nullptr) << which << ": no problem of kind " << kind;
    for (const std::string& word : words) {
        EXPECT_NE(problem->text.find(word), std::string::npos)
            << which << ": \"" << word << "\" is not in: " << problem->text;
    }
}

// The list has six items. Item 2 is a lone space, 2349:1@101 lies past the limit of 100, and
// setRadius@3 lacks its parameter, so three events remain.
TEST(EventListTest, CommasSeparateEventsAndBadOnesAreLeftOutWithWords) {
    const ParsedEvents parsed =
        ParseEventList(" setRadius:120@50, ,stop@2,2349:1@101,setRadius@3, getAngle@100 ", 100, 60);
    // The events keep the order they were typed in, step 50 before step 2; sorting by step is left
    // to Scheduled. Step 100 is still taken, so the limit is inclusive.
    EXPECT_EQ(Written(parsed.events), "setRadius:120@50,stop@2,getAngle@100");
    // The event past the steps reads: more steps would take it, which a bad one never is.
    EXPECT_EQ(Written(parsed.beyond), "2349:1@101");
    // Three different faults still make one problem, which is why all of the fragments below are
    // looked for in the same text.
    ASSERT_EQ(parsed.problems.size(), 1U);
    ExpectProblem(parsed.problems, "actions",
                  {"item 2 is empty", "\"2349:1@101\" comes after the last step (100)",
                   "setRadius:VALUE@STEP", "they are left out"},
                  "list");
}

TEST(EventListTest, ManyBadEventsGiveOneBoundedProblem) {
    std::string text = "stop@1";
    // Gives 2001 distinct unknown names after one good event. Three are quoted in the problem,
    // bad0 to bad2, which leaves 2001 - 3 = 1998 for the closing count.
    for (int i = 0; i < 2001; ++i) {
        text += ",bad" + std::to_string(i) + "@1";
    }
    const ParsedEvents parsed = ParseEventList(text, 100, 60);
    EXPECT_EQ(parsed.events.size(), 1U);
    ASSERT_EQ(parsed.problems.size(), 1U);
    const std::string& words = parsed.problems[0].text;
    EXPECT_NE(words.find("\"bad0@1\""), std::string::npos) << words;
    EXPECT_NE(words.find("\"bad2@1\""), std::string::npos) << words;
    // The step and the closing quote belong to the search text, so it can match bad3 alone and not
    // a longer name such as bad30.
    EXPECT_EQ(words.find("\"bad3@1\""), std::string::npos) << words;
    EXPECT_NE(words.find("and 1,998 more actions were left out"), std::string::npos) << words;
    // The names an event takes are said once, after the refusals quoted.
    const std::size_t known = words.find("; known: setCentreX");
    // Must hold before the searches below: npos + 1 wraps to 0, and the check for a second list
    // would then scan from the start of the text.
    ASSERT_NE(known, std::string::npos) << words;
    EXPECT_GT(known, words.find("\"bad2@1\""));
    EXPECT_EQ(words.find("; known:", known + 1), std::string::npos) << words;
    // The length must not grow with the number of refusals; quoting all 2001 items would go far
    // past this bound.
    EXPECT_LT(words.size(), 700U);
}

TEST(ScenarioFileTest, OneEventALineWithCommentsAndLineNumbers) {
    // Seven lines with mixed endings: a comment, an event with a trailing comment, an empty line,
    // a line of blanks ending in CR LF, two more events, and a last line without a newline.
    const ParsedFile parsed = ParseScenarioFile("# a run\n"
                                                "stop@50   # the game stops it\n"
                                                "\n"
                                                "   \r\n"
                                                "start@80\r\n"
                                                "setRadius@90\n"
                                                "setPosition:300:300@90",
                                                60);
    std::vector<Event> events;
    std::vector<std::size_t> lines;
    // Separates the events from their line numbers, so that the events can be compared as text and
    // the numbers as a plain vector.
    for (const FileEvent& event : parsed.events) {
        events.push_back(event.event);
        lines.push_back(event.line);
    }
    EXPECT_EQ(Written(events), "stop@50,start@80,setPosition:300:300@90");
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 5, 7}));
    ASSERT_EQ(parsed.problems.size(), 1U);
    ExpectProblem(parsed.problems, "line 6", {"\"setRadius@90\"", "needs its parameter"}, "file");
}

TEST(QueryTest, SettingsStepsActionsAndRecordFromALink) {
    struct Case {
        const char* query;
        // Setting names with their raw 32-bit values, in the order the parser is expected to
        // return them.
        std::vector<std::pair<const char*, std::uint32_t>> changes;
        std::uint32_t steps;
        const char* events;
        std::vector<std::string> problemKinds;
    };
    // The cases cover a bare query, a leading question mark, whole addresses with a fragment,
    // percent-encoded separators and empty parts. In the case with four faults the expected kinds
    // list onCompletion before steps although steps is typed first: problems of settings come
    // ahead of those of steps and actions.
    const Case cases[] = {
        {"radius=120&onCompletion=reset&steps=300&actions=setRadius:1@2,stop@3",
         {{"radius", 120}, {"onCompletion", 1}},
         300,
         "setRadius:1@2,stop@3",
         {}},
        {"?moveAtStart=off", {{"moveAtStart", 0}}, 100, "", {}},
        {"file:///x/preview.html?radius=60#top", {{"radius", 60}}, 100, "", {}},
        {"https://example.org/p.html?steps=5&actions=setPosition%3A300%3A300%405",
         {},
         5,
         "setPosition:300:300@5",
         {}},
        {"actions=stop%401%2Cstart%402&&", {}, 100, "stop@1,start@2", {}},
        {"radius=+12", {{"radius", 12}}, 100, "", {}},
        {"centreX=12x&radius=60&steps=ten&onCompletion=sideways&actions=2345:x@1,setRadius:10@2",
         {{"radius", 60}},
         100,
         "setRadius:10@2",
         {"centreX", "onCompletion", "steps", "actions"}},
        {"steps=5&actions=stop@6", {}, 5, "", {"actions"}},
        {"actions=stop@6&steps=5", {}, 5, "", {"actions"}},
        {"speed=3&radius=70", {{"radius", 70}}, 100, "", {"keys"}},
        {"record=zz", {}, 100, "", {"record"}},
    };
    for (const Case& c : cases) {
        const ParsedScenario parsed = ParseQuery(c.query);
        const Scenario& scenario = parsed.scenario;
        // The sizes must agree before the loop indexes both lists. On a mismatch the test ends
        // here, and the remaining queries are not tried.
        ASSERT_EQ(scenario.changes.size(), c.changes.size()) << c.query;
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            // Compares the characters of the two C strings; a plain equality check would compare
            // their addresses.
            EXPECT_STREQ(scenario.changes[i].setting->name, c.changes[i].first) << c.query;
            EXPECT_EQ(scenario.changes[i].bits, c.changes[i].second) << c.query;
        }
        // A query that leaves out steps, or gives a value that is refused such as "ten", is
        // expected to run 100 steps.
        EXPECT_EQ(scenario.steps, c.steps) << c.query;
        EXPECT_EQ(Written(scenario.events), c.events) << c.query;
        std::vector<std::string> kinds;
        for (const Problem& problem : parsed.problems) {
            kinds.push_back(problem.kind);
        }
        // Compares the whole list of kinds, so an extra problem, a missing one or a changed order
        // fails, which ExpectProblem would not notice.
        EXPECT_EQ(kinds, c.problemKinds) << c.query;
    }
    // A link's events past its steps, wherever the steps come in it: more steps would take them.
    EXPECT_EQ(Written(ParseQuery("actions=stop@6,start@2,reset@9&steps=5").beyond),
              "stop@6,reset@9");
    EXPECT_EQ(Written(ParseQuery("steps=5&actions=stop@1").beyond), "");
}

// The game's frame rate, which a link keeps when it is not 60: the times are said at it, the
// run is the same.
TEST(QueryTest, TheFrameRateTheTimesAreSaidAt) {
    struct Case {
        const char* query;
        std::uint32_t fps;
        std::vector<std::string> words; // of the "fps" problem, if any
    };
    // Both ends of the range, 1 and 1000, are taken, and their neighbours 0 and 1001 are refused.
    // 0x32 is 50, so the rate accepts hexadecimal like other whole numbers. A refused rate falls
    // back to 60, unless an earlier value was taken, as in fps=50&fps=x.
    const Case cases[] = {
        {"radius=70", 60, {}},
        {"fps=50&steps=20", 50, {}},
        {"fps=1", 1, {}},
        {"fps=1000", 1000, {}},
        {"fps=0x32", 50, {}},
        {"fps=0", 60, {"fps: \"0\" is outside 1 to 1000", "the times are at 60 frames per second"}},
        {"fps=1001", 60, {"\"1001\" is outside 1 to 1000"}},
        {"fps=29.97", 60, {"\"29.97\" is not a whole number"}},
        {"fps=", 60, {"\"\" is not a whole number"}},
        {"fps=50&fps=x", 50, {"fps is given 2 times", "the latest value taken, \"50\", counts"}},
    };
    for (const Case& c : cases) {
        const ParsedScenario parsed = ParseQuery(c.query);
        EXPECT_EQ(parsed.scenario.framesPerSecond, c.fps) << c.query;
        if (c.words.empty()) {
            // The message is evaluated only when the expectation fails, so problems[0] is read
            // only when the list has an element.
            EXPECT_TRUE(parsed.problems.empty()) << c.query << ": " << parsed.problems[0].text;
        } else {
            ExpectProblem(parsed.problems, "fps", c.words, c.query);
        }
    }
}

TEST(QueryTest, ProblemsSayWhatWasTypedAndWhatCounts) {
    // One query with a fault for several keys: a bad number, a bad step count, an unknown
    // completion name, an unknown key, and radius given three times with good values.
    const ParsedScenario parsed = ParseQuery(
        "centreX=12x&radius=1&steps=ten&onCompletion=bounce&radius=120&speed=1&radius=130");
    const std::vector<Problem>& problems = parsed.problems;
    ExpectProblem(problems, "centreX", {"\"12x\" is not a whole number", "left as it was"}, "x");
    ExpectProblem(problems, "steps", {"\"ten\"", "the run takes 100 steps"}, "steps");
    ExpectProblem(problems, "onCompletion",
                  {"\"bounce\"", "stop, reset, reverse-spiral or reverse-movement", "0 to 3"},
                  "completion");
    ExpectProblem(problems, "radius", {"radius is given 3 times", "the last, \"130\", counts"},
                  "repeated");
    ExpectProblem(problems, "keys",
                  {"\"speed\" is no key", "ignored", "steps, fps, actions, record, objects"},
                  "unknown");
    // The refused centreX and onCompletion leave no change behind, and the three radius values 1,
    // 120 and 130 collapse into a single change holding the last.
    ASSERT_EQ(parsed.scenario.changes.size(), 1U);
    EXPECT_EQ(parsed.scenario.changes[0].bits, 130U);
}

TEST(QueryTest, ARepeatedKeyCountsWithItsLatestValueTaken) {
    struct Case {
        const char* query;
        const char* kind;
        std::vector<std::string> words;
        std::uint32_t steps;
        // A vector and not a number, so that "no change was made" stays distinct from a radius of
        // 0.
        std::vector<std::uint32_t> radius; // the radius taken, if any
    };
    // A refused repeat does not undo an earlier good one. With 10, abc the radius stays 10; with
    // 20, x and an empty value it stays 20, while the message quotes the empty last value. When
    // none can be read, no change is made.
    const Case cases[] = {
        {"radius=10&radius=abc",
         "radius",
         {"radius is given 2 times", "the last, \"abc\", is refused", "\"abc\" is not a whole",
          "the latest value taken, \"10\", counts"},
         100,
         {10}},
        {"radius=10&radius=20&radius=x&radius=",
         "radius",
         {"given 4 times", "the last, \"\", is refused", "the latest value taken, \"20\""},
         100,
         {20}},
        {"radius=a&radius=b",
         "radius",
         {"given 2 times; none of them is taken", "\"b\" is not a whole", "left as it was"},
         100,
         {}},
        {"steps=5&steps=ten", "steps", {"the latest value taken, \"5\", counts"}, 5, {}},
        {"actions=stop@1&actions=start@2", "actions", {"the last, \"start@2\", counts"}, 100, {}},
    };
    for (const Case& c : cases) {
        const ParsedScenario parsed = ParseQuery(c.query);
        // The repetition and the refusal of the last value are told in one problem, not in two.
        ASSERT_EQ(parsed.problems.size(), 1U) << c.query;
        ExpectProblem(parsed.problems, c.kind, c.words, c.query);
        EXPECT_EQ(parsed.scenario.steps, c.steps) << c.query;
        std::vector<std::uint32_t> radius;
        // Collects the bits without looking at the names, which works because radius is the only
        // setting these queries give.
        for (const SettingChange& change : parsed.scenario.changes) {
            radius.push_back(change.bits);
        }
        EXPECT_EQ(radius, c.radius) << c.query;
    }
}

TEST(QueryTest, TypedMarkupAndQuotesComeBackAsTheSamePlainText) {
    // Values and keys are both percent-decoded before they are quoted: %22 becomes a quote, %40
    // becomes @, %C3%A9 becomes the two bytes of one accented letter, and the key %3Cb%3E becomes
    // <b>.
    const ParsedScenario parsed =
        ParseQuery("radius=%22%3Cscript%3Ealert(1)%3C%2Fscript%3E%22&actions=%C3%A9t%C3%A9%401&"
                   "%3Cb%3E=1+2");
    // Quoting adds a quote at each end and keeps the typed ones, so this value shows two quotes at
    // either end. The angle brackets are not turned into entities.
    ExpectProblem(parsed.problems, "radius", {"\"\"<script>alert(1)</script>\"\""}, "markup");
    ExpectProblem(parsed.problems, "actions", {"\"\xC3\xA9t\xC3\xA9@1\""}, "non-ASCII");
    ExpectProblem(parsed.problems, "keys", {"\"<b>\" is no key"}, "key");
}

TEST(QueryTest, ARecordInHexadecimal) {
    // The default settings but the flags word 3.
    const std::string hex = "00c8000000c800000032000000000000000500000"
                            "0f40100000300000000000000b400000000000000";
    // The text is 82 digits, two to a byte, which gives the 41 bytes expected below. The radius
    // beside it is still read as a change of its own and does not alter the record.
    const ParsedScenario parsed = ParseQuery("record=" + hex + "&radius=70");
    ASSERT_TRUE(parsed.problems.empty()) << parsed.problems[0].text;
    EXPECT_TRUE(parsed.scenario.hasRecord);
    // Guards the reads at index 1 and 25. Byte 25 comes from digits 50 and 51, counted from 0,
    // where the flags word begins with 03.
    ASSERT_EQ(parsed.scenario.record.size(), 41U);
    EXPECT_EQ(parsed.scenario.record[1], 0xC8);
    EXPECT_EQ(parsed.scenario.record[25], 3);
    EXPECT_EQ(FormatRecordHex(parsed.scenario.record), hex);
    ASSERT_EQ(parsed.scenario.changes.size(), 1U);
    // Bytes of any count are a record's text; the definition's Load decides, in these words.
    const Parsed<std::vector<std::uint8_t>> short40 = ParseRecordHex(hex.substr(0, 80));
    // 80 digits make 40 whole bytes, so the text parses; the wrong size is reported by
    // RecordRefusal and not by the hexadecimal reader.
    ASSERT_TRUE(short40.Ok());
    EXPECT_EQ(RecordRefusal(short40.value),
              "it holds 40 bytes, version byte 0; a stored record is 41 bytes with version byte 0");
    // What the reader itself refuses is text that makes no whole bytes: an odd number of digits
    // here, and a character outside 0 to f on the next line.
    EXPECT_FALSE(ParseRecordHex("0").Ok());
    EXPECT_FALSE(ParseRecordHex("0g").Ok());
}

// Builds a definition from the default column of the settings table. The cast keeps a negative
// default as its 32-bit pattern, the form in which all values are held.
DefinitionValues Defaults() {
    DefinitionValues values;
    for (std::size_t i = 0; i < SettingCount; ++i) {
        values.bits[i] = static_cast<std::uint32_t>(Settings[i].defaultValue);
    }
    // A filler of the stored size. The formatters leave it out unless the settings cannot express
    // the definition, so its content does not show in tests that use sayable values.
    values.record.assign(41, 0);
    return values;
}

// Stores raw bits for a named setting. The name must be in the settings table, since the lookup
// result is dereferenced directly.
void Set(DefinitionValues& values, const char* name, std::uint32_t bits) {
    values.bits[IndexOf(*FindSetting(name))] = bits;
}

TEST(ScenarioFormatTest, QueryEventListAndCommandLine) {
    DefinitionValues values = Defaults();
    // Whatever equals its default is left out of a query, 100 steps and 60 frames per second
    // included, so the default run has an empty one. The command line names its steps even then.
    EXPECT_EQ(FormatQuery(values, 100, 60, {}), "");
    EXPECT_EQ(FormatCommandLine(values, 100, 60, {}),
              "mvxhost run orvant-circular.mvx --steps 100 --csv circular.csv");
    EXPECT_EQ(FormatCommandLine(values, 100, 60, {}, CommandPrompt::Wine),
              "wine mvxhost.exe run orvant-circular.mvx --steps 100 --csv circular.csv");

    // These are the bits of -10, since 4294967296 - 10 = 4294967286. The query writes them
    // unsigned for radius, but writes the all-ones pattern of centreX as -1. The output also
    // follows the table and not the order of these calls, so centreX comes first.
    Set(values, "radius", 4294967286U);
    Set(values, "onCompletion", 1);
    Set(values, "moveAtStart", 0);
    Set(values, "centreX", 0xFFFFFFFFU);
    const ParsedEvents events =
        ParseEventList("setRadius:100@2,2349:7@2,stop@50,getAngle@3", 300, 60);
    ASSERT_TRUE(events.problems.empty());
    EXPECT_EQ(FormatQuery(values, 300, 60, events.events),
              "centreX=-1&radius=4294967286&onCompletion=reset&moveAtStart=off&steps=300&"
              "actions=setRadius:100@2,2349:7@2,stop@50,getAngle@3");
    EXPECT_EQ(FormatCommandLine(values, 300, 60, events.events),
              "mvxhost run orvant-circular.mvx --set centreX=-1 --set radius=4294967286 "
              "--set onCompletion=reset --set moveAtStart=off --steps 300 --action setRadius:100@2 "
              "--action 2349:7@2 --action stop@50 --action getAngle@3 --csv circular.csv");

    // Read back, the query gives the same definition, steps and events.
    const ParsedScenario again = ParseQuery(FormatQuery(values, 300, 60, events.events));
    EXPECT_TRUE(again.problems.empty());
    // The query omits settings at their default, so reading it back means laying its changes over
    // a fresh set of defaults.
    DefinitionValues read = Defaults();
    for (const SettingChange& change : again.scenario.changes) {
        read.bits[IndexOf(*change.setting)] = change.bits;
    }
    for (std::size_t i = 0; i < SettingCount; ++i) {
        EXPECT_EQ(read.bits[i], values.bits[i]) << Settings[i].name;
    }
    EXPECT_EQ(again.scenario.steps, 300U);
    EXPECT_EQ(again.scenario.events.size(), events.events.size());
    for (std::size_t i = 0; i < events.events.size(); ++i) {
        EXPECT_TRUE(again.scenario.events[i] == events.events[i]) << i;
    }
}

TEST(ScenarioFormatTest, AFrameRateOtherThan60IsKeptInTheQueryAndTheCommandLine) {
    DefinitionValues values = Defaults();
    Set(values, "spiralVelocity", 20);
    // Read at 60 but formatted at 50 below. That makes no difference here, because the event names
    // a step and not a time in seconds.
    const ParsedEvents events = ParseEventList("stop@250", 300, 60);
    EXPECT_EQ(FormatQuery(values, 300, 50, events.events),
              "spiralVelocity=20&steps=300&fps=50&actions=stop@250");
    EXPECT_EQ(FormatCommandLine(values, 300, 50, events.events),
              "mvxhost run orvant-circular.mvx --set spiralVelocity=20 --steps 300 --fps "
              "50 --action stop@250 --csv circular.csv");
    // Steps and rate are left out independently: 100 steps disappear while the rate of 50 stays.
    EXPECT_EQ(FormatQuery(values, 100, 50, {}), "spiralVelocity=20&fps=50");
    EXPECT_EQ(ParseQuery(FormatQuery(values, 300, 50, events.events)).scenario.framesPerSecond,
              50U);
}

TEST(ScenarioFormatTest, AFlagsWordTheSettingsCannotSayTravelsAsTheRecord) {
    DefinitionValues values = Defaults();
    // The setting can say only 0 or 1, so 3 forces the record form. The radius of 70 then does not
    // appear in the output either, because the record stands for the whole definition.
    Set(values, "moveAtStart", 3);
    Set(values, "radius", 70);
    // Three bytes are enough, as the formatters do not check the size. They show that leading
    // zeros are kept and that the digits are lower case.
    values.record = {0x00, 0x01, 0xAB};
    EXPECT_TRUE(NeedsRecord(values));
    EXPECT_EQ(FormatQuery(values, 100, 60, {}), "record=0001ab");
    EXPECT_EQ(FormatCommandLine(values, 100, 60, {}),
              "mvxhost run orvant-circular.mvx --record-hex 0001ab --steps 100 --csv "
              "circular.csv");
}

TEST(ScenarioFileTest, WrittenWithItsCommandAndLinkAndReadBackToTheSameQuery) {
    DefinitionValues values = Defaults();
    Set(values, "radius", 90);
    // At 50 frames per second a time becomes seconds times 50, plus 1: 2s is step 101 and 3.5s is
    // step 176, both within the 400 steps.
    const ParsedEvents events = ParseEventList("stop@2s,start@3.5s,setRadius:120@260", 400, 50);
    ASSERT_TRUE(events.problems.empty());
    // The events become lines of the file. The command therefore points to the file with
    // --scenario in place of --action options, and the link carries no actions.
    const std::string file = FormatScenarioFile(values, 400, 50, events.events, "run.txt");
    EXPECT_NE(file.find("#   mvxhost run orvant-circular.mvx --set radius=90 --steps 400 --fps 50 "
                        "--scenario run.txt --csv circular.csv\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\n# preview link: ?radius=90&steps=400&fps=50\n"), std::string::npos);
    // mvxhost reads the events alone, the comments left out.
    const ParsedFile lines = ParseScenarioFile(file, 50);
    ASSERT_TRUE(lines.problems.empty());
    ASSERT_EQ(lines.events.size(), 3U);
    // The base query says radius=1, but the file's own link wins, so the result below has the
    // radius 90 that was written.
    const OpenedScenarioFile opened = ReadScenarioFileQuery(file, "radius=1");
    EXPECT_TRUE(opened.linked);
    EXPECT_TRUE(opened.problems.empty());
    EXPECT_EQ(opened.query, FormatQuery(values, 400, 50, events.events));
}

TEST(ScenarioFileTest, AFileWithoutItsLinkTakesTheBaseAndAnyFaultRefusesItWhole) {
    // Without a link line the settings, rate and steps come from the base. Its actions entry is
    // dropped and the file's events are appended at the end, while the other keys keep their
    // order.
    const OpenedScenarioFile bare =
        ReadScenarioFileQuery("stop@1s\n", "radius=70&fps=50&actions=reverse@9&steps=120");
    EXPECT_FALSE(bare.linked);
    // The base's events give way to the file's; its times at the base's frame rate.
    EXPECT_EQ(bare.query, "radius=70&fps=50&steps=120&actions=stop@1s");
    // One second at the base's 50 frames per second is step 1 * 50 + 1 = 51; at 60 it would be 61.
    // The checked access throws on an empty list, which fails the test.
    EXPECT_EQ(ParseQuery(bare.query).scenario.events.at(0).step, 51U);

    struct Refused {
        const char* name;
        const char* text;
        const char* kind;
    };
    const Refused cases[] = {
        {"a bad line", "# preview link: ?steps=50\nstop@5\nsetRadius@6\n", "line 3"},
        {"a link that does not read", "# preview link: ?radius=oops\nstop@5\n", "link"},
        {"two links", "# preview link: ?steps=5\n# preview link: ?steps=6\n", "link"},
    };
    for (const Refused& refused : cases) {
        const OpenedScenarioFile opened = ReadScenarioFileQuery(refused.text, "");
        // Nothing is salvaged: the good stop@5 is dropped together with the faulty part, so a
        // caller gets a complete query or an empty one.
        EXPECT_EQ(opened.query, "") << refused.name;
        ASSERT_FALSE(opened.problems.empty()) << refused.name;
        EXPECT_EQ(opened.problems.front().kind, refused.kind) << refused.name;
    }
}

TEST(ScheduleTest, ByStepInTheOrderGivenWithinAStep) {
    const ParsedEvents events =
        ParseEventList("stop@5,setRadius:1@2,start@5,getRadius@2,reverse@1,reset@5", 10, 60);
    // The sort must be stable. The three events at step 5 stay as typed, stop, start, reset, with
    // other steps typed between them, and setRadius stays ahead of getRadius at step 2.
    EXPECT_EQ(Written(Scheduled(events.events)),
              "reverse@1,setRadius:1@2,getRadius@2,stop@5,start@5,reset@5");
}

} // namespace
} // namespace scenario
