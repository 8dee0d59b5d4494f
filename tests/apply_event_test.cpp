// An event done to a movement: which operation it calls, what is read back, and the line the
// author reads.
#include "scenario/apply.h"

#include <gtest/gtest.h>
#include <string>

namespace scenario {
namespace {

// Writes down each operation it is asked for; reads give fixed, distinct values.
struct RecordingMovement {
    // The log of calls in the order they came, one space between entries. The tests compare the
    // whole string, so an extra, missing or reordered call fails a case.
    std::string calls;

    // The brackets round the conditional are needed: + binds tighter than ?:, so without them the
    // first call would add only "", and the log would stay empty for good.
    void Note(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }
    // The code is logged as a number, so the expected strings pin the numeric codes: the name
    // setRadius has to arrive here as 2349, just as the typed 2349 does.
    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        Note("Action(" + std::to_string(code) + "," + std::to_string(parameter) + ")");
        // The answers ignore what was set before. Setting radius 120 still reads 77, so a line
        // that echoed the set value would fail. The fixed 12 lets the cases reach three wordings:
        // 13 set is read nearer zero, -12 is not the value set, and 12 agrees.
        return code == action::GetRadius ? 77 : (code == action::GetAngularVelocity ? 12 : 0);
    }
    void Stop() { Note("Stop"); }
    void Start() { Note("Start"); }
    void Reverse() { Note("Reverse"); }
    void Reset() { Note("Reset"); }
    void SetSpeed(std::int32_t speed) { Note("SetSpeed(" + std::to_string(speed) + ")"); }
    // 13 differs from the 12 that Action gives for the angular velocity, so the expected text
    // shows which of the two reads was used.
    std::int32_t GetSpeed() {
        Note("GetSpeed");
        return 13;
    }
    // Both coordinates go into one entry, so an event that moved x and y by two separate calls
    // would not match.
    void SetPosition(std::int32_t x, std::int32_t y) {
        Note("SetPosition(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }
    void SetXPosition(std::int32_t x) { Note("SetXPosition(" + std::to_string(x) + ")"); }
    void SetYPosition(std::int32_t y) { Note("SetYPosition(" + std::to_string(y) + ")"); }
};

TEST(ApplyEventTest, EachEventCallsItsOperationAndSaysItsLine) {
    struct Case {
        const char* event;
        // The expected log, including any read-back after the set. An event typed without a
        // parameter passes 0, as getCentreX@7 gives Action(2354,0).
        const char* calls;
        // The seconds count from step 1 as time 0: step 50 at 60 frames per second is 49 / 60 =
        // 0.82, and step 61 is exactly 1 second.
        const char* line;
    };
    const Case cases[] = {
        {"setRadius:120@50", "Action(2349,120) Action(2358,0)",
         "step 50 at 0.82 seconds: setRadius (2349) with 120 returned 0; getRadius reads 77 "
         "pixels"},
        {"2349:120@50", "Action(2349,120) Action(2358,0)",
         "step 50 at 0.82 seconds: setRadius (2349) with 120 returned 0; getRadius reads 77 "
         "pixels"},
        {"setOnCompletion:2@5", "Action(2353,2)",
         "step 5 at 0.07 seconds: setOnCompletion (2353) with 2 returned 0"},
        {"getRadius:9@7", "Action(2358,9)",
         "step 7 at 0.1 seconds: getRadius (2358) returned 77: 77 pixels as read back, its "
         "fraction dropped "
         "toward zero"},
        {"getCentreX@7", "Action(2354,0)",
         "step 7 at 0.1 seconds: getCentreX (2354) returned 0: 0 pixels"},
        {"getAngularVelocity@10", "Action(2356,0)",
         "step 10 at 0.15 seconds: getAngularVelocity (2356) returned 12: 12 degrees per 50 steps "
         "as read back, "
         "its fraction dropped toward zero"},
        // The read-back apart from the value set, which is the movement's step.
        {"setAngularVelocity:13@2", "Action(2347,13) Action(2356,0)",
         "step 2 at 0.02 seconds: setAngularVelocity (2347) with 13 returned 0; getAngularVelocity "
         "reads 12 "
         "degrees per 50 steps (nearer zero than set: the read-back drops a fraction); the object "
         "turns 0.26 degrees per step, as set"},
        {"setAngularVelocity:-12@2", "Action(2347,-12) Action(2356,0)",
         "step 2 at 0.02 seconds: setAngularVelocity (2347) with -12 returned 0; "
         "getAngularVelocity reads 12 "
         "degrees per 50 steps (not the value set); the object turns -0.24 degrees per step, as "
         "set"},
        {"setAngularVelocity:12@2", "Action(2347,12) Action(2356,0)",
         "step 2 at 0.02 seconds: setAngularVelocity (2347) with 12 returned 0; getAngularVelocity "
         "reads 12 "
         "degrees per 50 steps; the object turns 0.24 degrees per step, as set"},
        {"9999:1@50", "Action(9999,1)",
         "step 50 at 0.82 seconds: 9999 (no action code) with 1 returned 0"},
        {"stop@50", "Stop", "step 50 at 0.82 seconds: stop"},
        {"start@80", "Start", "step 80 at 1.32 seconds: start"},
        {"reverse@3", "Reverse", "step 3 at 0.03 seconds: reverse"},
        {"reset@4", "Reset", "step 4 at 0.05 seconds: reset"},
        {"setSpeed:13@60", "SetSpeed(13) GetSpeed",
         "step 60 at 0.98 seconds: setSpeed 13; getSpeed reads 13 degrees per 50 steps; the object "
         "turns 0.26 "
         "degrees per step, as set"},
        // Not the turn: a Reverse or a reset since leaves the number as it was.
        {"getSpeed@61", "GetSpeed",
         "step 61 at 1 second: getSpeed returned 13: 13 degrees per 50 steps, the speed as last "
         "set: a "
         "reversal or a reset since changes the turn, not this number (getAngularVelocity reads "
         "the turn)"},
        {"setPosition:300:-300@90", "SetPosition(300,-300)",
         "step 90 at 1.48 seconds: setPosition (300, -300)"},
        {"setXPosition:350@9", "SetXPosition(350)", "step 9 at 0.13 seconds: setXPosition 350"},
        {"setYPosition:250@9", "SetYPosition(250)", "step 9 at 0.13 seconds: setYPosition 250"},
    };
    for (const Case& c : cases) {
        const Parsed<Event> event = ParseEvent(c.event, 60);
        // A failed parse ends the whole test here, since the calls below would otherwise work on
        // an event that was never read.
        ASSERT_TRUE(event.Ok()) << event.problem;
        // A new recorder for each case keeps earlier calls out of the log.
        RecordingMovement movement;
        const AppliedEvent applied = ApplyEvent(movement, event.value);
        EXPECT_EQ(movement.calls, c.calls) << c.event;
        EXPECT_EQ(EventLine(applied, 60), c.line) << c.event;
        // The expected answer comes from the calls column: true only where the whole log is Stop
        // or Start, so reverse, reset and the setters must give false. The std::string wrapping
        // makes == compare text and not pointers.
        EXPECT_EQ(StopsOrStarts(event.value),
                  std::string(c.calls) == "Stop" || std::string(c.calls) == "Start")
            << c.event;
    }
}

TEST(ApplyEventTest, WarningsWhereTheModuleTakesAnotherValue) {
    struct Case {
        const char* event;
        // An empty string means that no warning is due.
        const char* warning;
    };
    // The cases sit on both sides of each rule: a negative value warns for a radius but not for a
    // centre coordinate, a speed or a getter's parameter, and 3 is the last completion action
    // accepted.
    const Case cases[] = {
        {"setRadius:120@1", ""},
        {"setRadius:-5@4", "setRadius takes no negative pixels; the module sets 0"},
        {"setMinSpiralRadius:-1@4",
         "setMinSpiralRadius takes no negative pixels; the module sets 0"},
        {"setCentreX:-5@4", ""},
        {"setOnCompletion:3@3", ""},
        {"setOnCompletion:7@3",
         "setOnCompletion takes 0 to 3 (stop, reset, reverse-spiral, reverse-movement); the module "
         "ignores 7 and keeps the completion action it has"},
        {"9999:1@50", "9999 is not an action code of this movement (2345 to 2361); the module "
                      "returns 0 for it and changes nothing"},
        {"getRadius:-5@1", ""},
        {"setSpeed:-5@1", ""},
    };
    for (const Case& c : cases) {
        const Parsed<Event> event = ParseEvent(c.event, 60);
        // Values that earn a warning must still parse: 9999 and a radius of -5 are valid events
        // here, and only EventWarning speaks about them.
        ASSERT_TRUE(event.Ok()) << event.problem;
        EXPECT_EQ(EventWarning(event.value), c.warning) << c.event;
    }
}

} // namespace
} // namespace scenario
