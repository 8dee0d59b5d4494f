// What an author types, one token at a time: whole numbers, settings and events, each as the
// command line and the page both read it.
#include "scenario/event.h"
#include "scenario/number_text.h"
#include "scenario/setting_text.h"
#include "scenario/typed_text.h"
#include "scenario/unit_text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scenario {
namespace {

// Each word must be in the text.
void ExpectWords(const std::string& text, const std::vector<std::string>& words,
                 const std::string& which) {
    // An empty word list checks nothing, which lets the tables below pass accepted cases through
    // the same call as refused ones.
    for (const std::string& word : words) {
        EXPECT_NE(text.find(word), std::string::npos)
            << which << ": \"" << word << "\" is not in: " << text;
    }
}

TEST(NumberTextTest, OneSyntaxForEveryFrontEnd) {
    // One row: a text, the range it must lie in, and the outcome. The value is compared only for
    // accepted rows, so the zeros in refused rows are fillers.
    struct Case {
        const char* text;
        std::int64_t minimum;
        std::int64_t maximum;
        bool taken;
        std::int64_t value;
        std::vector<std::string> words; // of the refusal
    };
    // The sign is applied before the range check: 0x80000000 is 2147483648, too large for a signed
    // 32-bit value, yet with a minus it is exactly the minimum. The long row of nines exceeds 64
    // bits and must still be reported as outside, not wrap round to some smaller number. Likewise
    // -1 is refused for an unsigned range and not turned into 4294967295.
    const Case cases[] = {
        {"120", INT32_MIN, INT32_MAX, true, 120, {}},
        {"  -7\t", INT32_MIN, INT32_MAX, true, -7, {}},
        {"+0x1F", INT32_MIN, INT32_MAX, true, 31, {}},
        {"-0X80000000", INT32_MIN, INT32_MAX, true, INT32_MIN, {}},
        {"0xffffffff", 0, UINT32_MAX, true, 4294967295, {}},
        {"007", 0, 10, true, 7, {}},
        {"1e5", INT32_MIN, INT32_MAX, false, 0, {"\"1e5\" is not a whole number"}},
        {"12x", INT32_MIN, INT32_MAX, false, 0, {"\"12x\"", "not a whole number"}},
        {"", INT32_MIN, INT32_MAX, false, 0, {"\"\" is not a whole number"}},
        {"1 000", INT32_MIN, INT32_MAX, false, 0, {"\"1 000\""}},
        {"0x", INT32_MIN, INT32_MAX, false, 0, {"\"0x\""}},
        {"-", INT32_MIN, INT32_MAX, false, 0, {"\"-\""}},
        {"0x1G", INT32_MIN, INT32_MAX, false, 0, {"\"0x1G\""}},
        {"12.5", INT32_MIN, INT32_MAX, false, 0, {"\"12.5\""}},
        {"2147483648",
         INT32_MIN,
         INT32_MAX,
         false,
         0,
         {"\"2147483648\" is outside -2147483648 to 2147483647"}},
        {"99999999999999999999999", INT32_MIN, INT32_MAX, false, 0, {"is outside"}},
        {"1000001", 0, 1000000, false, 0, {"\"1000001\" is outside 0 to 1000000"}},
        {"-1", 0, UINT32_MAX, false, 0, {"\"-1\" is outside 0 to 4294967295"}},
    };
    for (const Case& c : cases) {
        // The limits and the result are 64 bits wide, so one parser serves both signed and
        // unsigned 32-bit ranges.
        const Parsed<std::int64_t> parsed = ParseWhole(c.text, c.minimum, c.maximum);
        EXPECT_EQ(parsed.Ok(), c.taken) << c.text << ": " << parsed.problem;
        if (c.taken) {
            EXPECT_EQ(parsed.value, c.value) << c.text;
        }
        // Runs for accepted rows too, where the list is empty and nothing is looked for.
        ExpectWords(parsed.problem, c.words, c.text);
    }
}

// A time as authors type it for the turn they want: decimals with a point, no more.
TEST(NumberTextTest, DecimalsForATime) {
    struct Case {
        const char* text;
        bool taken;
        double value;
    };
    // Digits on one side of the point are enough, as in .5 and +3., but a lone point or sign is
    // refused. Exponents, hexadecimal and inf are refused as well, although the standard strtod
    // would take them, and so is a unit after the number.
    const Case cases[] = {
        {"7", true, 7},     {" -2.5 ", true, -2.5}, {".5", true, 0.5},   {"+3.", true, 3},
        {"0.1", true, 0.1}, {"1e5", false, 0},      {"0x10", false, 0},  {"", false, 0},
        {".", false, 0},    {"-", false, 0},        {"1.2.3", false, 0}, {"2 s", false, 0},
        {"1,5", false, 0},  {"inf", false, 0},
    };
    for (const Case& c : cases) {
        const Parsed<double> parsed = ParseDecimal(c.text);
        EXPECT_EQ(parsed.Ok(), c.taken) << c.text;
        if (c.taken) {
            // Allows the few units of rounding that Google Test grants for doubles, as 0.1 has no
            // exact binary form.
            EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text;
        } else {
            // The expected quotation is built with Quoted itself, so this checks that the parser
            // quotes its input the same way, without repeating the quoting rules here.
            ExpectWords(parsed.problem, {Quoted(c.text), "is not a decimal number"}, c.text);
        }
    }
}

TEST(TypedTextTest, QuotedTextStaysOneBoundedLine) {
    // A quote inside the text and angle brackets pass through unchanged; what gets escaped are
    // control characters, as the next check shows.
    EXPECT_EQ(Quoted("a\"b<c>"), "\"a\"b<c>\"");
    // Line breaks, tabs and other control characters become visible escapes, so a message that
    // quotes typed text stays on one line.
    EXPECT_EQ(Quoted("one\ntwo\t\x01"), "\"one\\ntwo\\t\\x01\"");
    // 500 characters must shrink to fewer than 80, the quotes and the dots included. The check
    // after it pins the ending: three dots inside the closing quote.
    const std::string quoted = Quoted(std::string(500, 'x'));
    EXPECT_LT(quoted.size(), 80U);
    EXPECT_EQ(quoted.substr(quoted.size() - 4), "...\"");
    // A cut never splits a character: "é" is two bytes.
    std::string accents;
    // Makes 120 bytes of two-byte characters, long enough to force a cut.
    for (int i = 0; i < 60; ++i) {
        accents += "\xC3\xA9";
    }
    // Taking off two quotes and three dots leaves the kept bytes. An even number means whole
    // characters; a cut in the middle of one would leave an odd number.
    const std::string cut = Quoted(accents);
    EXPECT_EQ((cut.size() - 5) % 2, 0U) << cut; // quotes and "..." around whole characters
    // Digits are grouped in threes from the right, and a number below 1000 gets no comma.
    EXPECT_EQ(Counted(1998), "1,998");
    EXPECT_EQ(Counted(1000000), "1,000,000");
    EXPECT_EQ(Counted(12), "12");
}

// A number in its unit as a code takes or returns it, and what a value set does each step: the
// read-back's number alone, never given per step.
TEST(UnitTextTest, QuantitiesAndWhatAValueSetDoes) {
    // One row: a unit and a value, the phrase for the quantity, and the phrase for what setting it
    // does. An empty effect means that there is nothing to add for that unit.
    struct Case {
        action::Unit unit;
        std::int32_t value;
        const char* quantity;
        const char* effect;
    };
    // Values per scale are divided by 50 for the effect: 180 / 50 = 3.6, -13 / 50 = -0.26 and 29 /
    // 50 = 0.58. An angle in plain degrees is set outright, so it is not divided. Singular or
    // plural is chosen separately for each number: 50 degrees per 50 steps gives 1 degree per
    // step, -1 counts as one, and 0 takes the plural.
    const Case cases[] = {
        {action::Unit::DegreesPerScale, 180, "180 degrees per 50 steps",
         "the object turns 3.6 degrees per step"},
        {action::Unit::DegreesPerScale, -13, "-13 degrees per 50 steps",
         "the object turns -0.26 degrees per step"},
        {action::Unit::PixelsPerScale, 29, "29 pixels per 50 steps",
         "the radius changes by 0.58 pixels per step"},
        {action::Unit::Degrees, -29, "-29 degrees", "the angle is -29 degrees"},
        {action::Unit::Pixels, 120, "120 pixels", ""},
        {action::Unit::Completion, 2, "2 completion actions", ""},
        // One of a unit is said in the singular, what it stands for too.
        {action::Unit::Pixels, 1, "1 pixel", ""},
        {action::Unit::Degrees, -1, "-1 degree", "the angle is -1 degree"},
        {action::Unit::DegreesPerScale, 1, "1 degree per 50 steps",
         "the object turns 0.02 degrees per step"},
        {action::Unit::DegreesPerScale, 50, "50 degrees per 50 steps",
         "the object turns 1 degree per step"},
        {action::Unit::PixelsPerScale, -50, "-50 pixels per 50 steps",
         "the radius changes by -1 pixel per step"},
        {action::Unit::PixelsPerScale, 0, "0 pixels per 50 steps",
         "the radius changes by 0 pixels per step"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quantity(c.unit, c.value), c.quantity) << c.value;
        EXPECT_EQ(SetEffect(c.unit, c.value), c.effect) << c.value;
    }
}

TEST(SettingTextTest, NamesAndValuesAsTheCommandLineAndTheLinkTakeThem) {
    // One row: the NAME=VALUE text, whether it is taken, and which property gets which raw 32-bit
    // value. The two numbers are fillers when it is refused.
    struct Case {
        const char* text;
        bool taken;
        std::uint32_t propId;
        std::uint32_t bits;
        std::vector<std::string> words; // of the refusal
    };
    // For radius both signed and unsigned spellings are taken, from -2147483648 to 4294967295, so
    // -10 is stored as 4294967296 - 10 = 4294967286 and 4294967296 is the first value refused. For
    // centreX the signed maximum is the limit. onCompletion takes a number without a name, such as
    // 7, while moveAtStart takes the digits 1 and 0 exactly, so even -0 is refused.
    const Case cases[] = {
        {"radius=120", true, PropRadius, 120, {}},
        {"radius=4294967295", true, PropRadius, 4294967295U, {}},
        {"radius=-10", true, PropRadius, 4294967286U, {}},
        {"startAngle=0x168", true, PropStartAngle, 360, {}},
        {"centreX=-1", true, PropCentreX, 0xFFFFFFFFU, {}},
        {"onCompletion=reverse-spiral", true, PropOnCompletion, 2, {}},
        {"onCompletion=7", true, PropOnCompletion, 7, {}},
        {"moveAtStart=off", true, PropMoveAtStart, 0, {}},
        {"moveAtStart=yes", true, PropMoveAtStart, 1, {}},
        {"moveAtStart=1", true, PropMoveAtStart, 1, {}},
        {"moveAtStart=0", true, PropMoveAtStart, 0, {}},
        {"moveAtStart=5", false, 0, 0, {"\"5\"", "on or off"}},
        {"moveAtStart=-0", false, 0, 0, {"\"-0\"", "1 or 0"}},
        {"moveAtStart=0x10", false, 0, 0, {"\"0x10\""}},
        {"onCompletion=bounce",
         false,
         0,
         0,
         {"\"bounce\"", "stop, reset, reverse-spiral or reverse-movement", "0 to 3"}},
        {"moveAtStart=maybe", false, 0, 0, {"\"maybe\"", "on or off"}},
        {"radius=12x", false, 0, 0, {"radius", "\"12x\" is not a whole number"}},
        {"centreX=2147483648", false, 0, 0, {"centreX", "outside -2147483648 to 2147483647"}},
        {"radius=4294967296", false, 0, 0, {"outside -2147483648 to 4294967295"}},
        {"speed=3", false, 0, 0, {"unknown setting name \"speed\"", "centreX", "moveAtStart"}},
        {"Radius=3", false, 0, 0, {"did you mean radius?"}},
        {"radius", false, 0, 0, {"NAME=VALUE", "\"radius\""}},
    };
    for (const Case& c : cases) {
        const Parsed<SettingChange> parsed = ParseSettingChange(c.text);
        EXPECT_EQ(parsed.Ok(), c.taken) << c.text << ": " << parsed.problem;
        // The setting pointer and the bits are read only after a successful parse; a refused one
        // is checked by its text alone.
        if (c.taken) {
            EXPECT_EQ(parsed.value.setting->propId, c.propId) << c.text;
            EXPECT_EQ(parsed.value.bits, c.bits) << c.text;
        }
        ExpectWords(parsed.problem, c.words, c.text);
    }
}

TEST(SettingTextTest, ValuesAreWrittenAsTheyAreReadBack) {
    // One row: a setting, its raw bits, and the text they should be written as. The same text is
    // then parsed and must give the same bits.
    struct Case {
        const char* name;
        std::uint32_t bits;
        const char* written;
    };
    // The same kind of bit pattern is written differently by setting: large radius values
    // unsigned, all ones in centreX and onCompletion as -1. A completion value without a name,
    // such as 4, is written as its number.
    const Case cases[] = {
        {"radius", 4294967286U, "4294967286"},
        {"centreX", 0xFFFFFFFFU, "-1"},
        {"onCompletion", 3, "reverse-movement"},
        {"onCompletion", 0xFFFFFFFFU, "-1"},
        {"onCompletion", 4, "4"},
        {"moveAtStart", 0, "off"},
        {"moveAtStart", 1, "on"},
    };
    for (const Case& c : cases) {
        const Setting& setting = *FindSetting(c.name);
        // Asked before formatting, because a value the setting cannot say has no text that would
        // read back to the same bits.
        ASSERT_TRUE(CanSaySetting(setting, c.bits)) << c.name;
        const std::string written = FormatSettingValue(setting, c.bits);
        EXPECT_EQ(written, c.written) << c.name;
        const Parsed<std::uint32_t> again = ParseSettingValue(setting, written);
        // Ok is tested first, so the value is not compared when the written text is refused.
        EXPECT_TRUE(again.Ok() && again.value == c.bits) << c.name << " " << written;
    }
    // The flags word says "move at start" only as exactly 0 or 1.
    EXPECT_FALSE(CanSaySetting(*FindSetting("moveAtStart"), 3));
    // The same 3 is fine for radius, so the limit belongs to the setting and not to the value.
    EXPECT_TRUE(CanSaySetting(*FindSetting("radius"), 3));
}

TEST(EventTest, EachFormParsesAndIsWrittenBackAsWritten) {
    // One row: the typed text, the text written back, and the parsed fields. Arguments that were
    // not typed are expected to be 0, so both argument columns are compared for all rows.
    struct Case {
        const char* text;
        const char* written; // as FormatEvent writes it back
        EventType type;
        std::int32_t code; // or the control's number
        std::int32_t first;
        std::int32_t second;
        std::uint32_t step;
    };
    // Converts a control to a number, so that a single column can hold either an action code or a
    // control. The type column tells which one is meant.
    const auto control = [](Control c) { return static_cast<std::int32_t>(c); };
    // A name and its code give the same action but keep their own spelling: setRadius and 2349 are
    // written back differently. Hexadecimal does not survive, as 0x92D comes back as 2349. An
    // optional parameter is kept when typed, which separates getAngle from getAngle:7. Codes
    // without a known name, such as 9999 or -1, are accepted. Times become seconds times 60, plus
    // 1: 2.5s is step 151, 0.05s is step 4 and 0s is step 1.
    const Case cases[] = {
        {"setRadius:120@50", "setRadius:120@50", EventType::ActionCode, 2349, 120, 0, 50},
        {"2349:120@50", "2349:120@50", EventType::ActionCode, 2349, 120, 0, 50},
        {" setRadius : 0x78 @ 50 ", "setRadius:120@50", EventType::ActionCode, 2349, 120, 0, 50},
        {"0x92D:-5@3", "2349:-5@3", EventType::ActionCode, 2349, -5, 0, 3},
        {"getAngle@20", "getAngle@20", EventType::ActionCode, 2357, 0, 0, 20},
        {"getAngle:7@20", "getAngle:7@20", EventType::ActionCode, 2357, 7, 0, 20},
        {"2357@20", "2357@20", EventType::ActionCode, 2357, 0, 0, 20},
        {"9999:1@50", "9999:1@50", EventType::ActionCode, 9999, 1, 0, 50},
        {"9999@50", "9999@50", EventType::ActionCode, 9999, 0, 0, 50},
        {"-1:2@1", "-1:2@1", EventType::ActionCode, -1, 2, 0, 1},
        {"stop@50", "stop@50", EventType::Control, control(Control::Stop), 0, 0, 50},
        {"start@80", "start@80", EventType::Control, control(Control::Start), 0, 0, 80},
        {"reverse@3", "reverse@3", EventType::Control, control(Control::Reverse), 0, 0, 3},
        {"reset@4", "reset@4", EventType::Control, control(Control::Reset), 0, 0, 4},
        {"setSpeed:-13@60", "setSpeed:-13@60", EventType::Control, control(Control::SetSpeed), -13,
         0, 60},
        {"getSpeed@61", "getSpeed@61", EventType::Control, control(Control::GetSpeed), 0, 0, 61},
        {"setPosition:300:-300@90", "setPosition:300:-300@90", EventType::Control,
         control(Control::SetPosition), 300, -300, 90},
        {"setXPosition:350@9", "setXPosition:350@9", EventType::Control,
         control(Control::SetXPosition), 350, 0, 9},
        {"setYPosition:250@9", "setYPosition:250@9", EventType::Control,
         control(Control::SetYPosition), 250, 0, 9},
        {"stop@1000000", "stop@1000000", EventType::Control, control(Control::Stop), 0, 0, 1000000},
        // A time, at 60 frames per second: written back as written, without trailing zeros.
        {"stop@2.5s", "stop@2.5s", EventType::Control, control(Control::Stop), 0, 0, 151},
        {" stop @ +2.500000000 s ", "stop@2.5s", EventType::Control, control(Control::Stop), 0, 0,
         151},
        {"setRadius:120@0s", "setRadius:120@0s", EventType::ActionCode, 2349, 120, 0, 1},
        {"setPosition:1:2@.05s", "setPosition:1:2@0.05s", EventType::Control,
         control(Control::SetPosition), 1, 2, 4},
    };
    for (const Case& c : cases) {
        const Parsed<Event> parsed = ParseEvent(c.text, 60);
        // Ends the test at the first form that does not parse, since the fields below mean nothing
        // without an event.
        ASSERT_TRUE(parsed.Ok()) << c.text << ": " << parsed.problem;
        const Event& event = parsed.value;
        EXPECT_EQ(event.type, c.type) << c.text;
        // The number sits in a different field for a control and for an action code, so the type
        // decides which one is compared with the table.
        const std::int32_t code = event.type == EventType::Control
                                      ? static_cast<std::int32_t>(event.control)
                                      : event.code;
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(event.arguments[0], c.first) << c.text;
        EXPECT_EQ(event.arguments[1], c.second) << c.text;
        EXPECT_EQ(event.step, c.step) << c.text;
        const std::string written = FormatEvent(event);
        EXPECT_EQ(written, c.written) << c.text;
        // Parses the written form at the same frame rate. With another rate an event given in
        // seconds would land on a different step and the comparison below would fail.
        const Parsed<Event> again = ParseEvent(written, 60);
        EXPECT_TRUE(again.Ok() && again.value == event) << c.text << " -> " << written;
    }
}

TEST(EventTest, RefusalsQuoteTheTextAndShowTheForm) {
    // One row: a text that must be refused, and the fragments its refusal must hold, mostly the
    // quoted part, the reason and the form to type instead.
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    // The form shown follows what was typed: 2349@2 is answered with 2349:VALUE@STEP and the name
    // in brackets. Suggestions cover a wrong letter (setRadios), wrong case (Stop) and swapped
    // letters (stpo). "fly" is close to no name, so its refusal lists the known actions and
    // controls.
    const Case cases[] = {
        {"setRadius@2",
         {"\"setRadius@2\"", "setRadius needs its parameter", "setRadius:VALUE@STEP"}},
        {"2349@2", {"2349 (setRadius) needs its parameter", "2349:VALUE@STEP"}},
        {"setRadius:1:2@2", {"setRadius takes one parameter", "setRadius:VALUE@STEP"}},
        {"getAngle:1:2@2", {"getAngle takes at most one parameter", "getAngle@STEP"}},
        {"stop:1@50", {"stop takes no arguments", "stop@STEP"}},
        {"setPosition:300@90", {"setPosition takes 2 arguments", "setPosition:X:Y@STEP"}},
        {"setSpeed@9", {"setSpeed takes 1 argument", "setSpeed:V@STEP"}},
        {"setPosition:a:3@9", {"X \"a\" is not a whole number"}},
        {"2345:x@1", {"\"2345:x@1\"", "the parameter \"x\" is not a whole number"}},
        {"setRadius:120", {"no step after @", "NAME[:ARG[:ARG]]@STEP"}},
        {"setRadius:1@0", {"steps count from 1"}},
        {"setRadius:1@ten", {"the step \"ten\" is not a whole number"}},
        {"@5", {"no name before the step"}},
        {"", {"\"\"", "no step"}},
        {"setRadios:1@1", {"unknown action name \"setRadios\"", "did you mean setRadius?"}},
        {"setradius:1@1", {"did you mean setRadius?"}},
        {"Stop@1", {"did you mean stop?"}},
        {"stpo@50", {"did you mean stop?"}},
        {"getRadios@1", {"did you mean getRadius?"}},
        {"fly@1",
         {"unknown action name \"fly\"", "setCentreX", "getMaxSpiralRadius", "a code number",
          "controls: stop, start", "setPosition"}},
        {"99999999999:1@1", {"the code \"99999999999\" is outside"}},
    };
    for (const Case& c : cases) {
        const Parsed<Event> parsed = ParseEvent(c.text, 60);
        // Does not stop at a text that is wrongly accepted, so one run reports all the rows that
        // fail.
        EXPECT_FALSE(parsed.Ok()) << c.text;
        ExpectWords(parsed.problem, c.words, c.text);
    }
    // A near match only where one is near, and then instead of the whole list.
    EXPECT_EQ(ParseEvent("fly@1", 60).problem.find("did you mean"), std::string::npos);
    // The counterpart of the check above: stpo gets its suggestion, so the list of known names
    // must be missing from the text.
    EXPECT_EQ(ParseEvent("stpo@1", 60).problem.find("known:"), std::string::npos);
}

} // namespace
} // namespace scenario
