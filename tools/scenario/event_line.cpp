// An event's warning before the run and its line when applied, with what its getter reads back.
#include "scenario/event_line.h"

#include "scenario/completion.h"
#include "scenario/unit_text.h"
#include "units/decimal.h"
#include "units/frames.h"

namespace scenario {
namespace {

// What a setter's getter reads, kept apart from the value just set, which is what the movement
// runs with: "; getAngularVelocity reads 12 degrees per 50 steps (nearer zero than set: the
// read-back drops a fraction); the object turns 0.26 degrees per step, as set".
std::string SetterReadBack(const char* getter, action::Unit unit, std::int32_t set,
                           std::int32_t readBack) {
    // The unit is the getter's, and it words both the value read and the effect of the value set.
    // Where SetEffect has no words, the text ends after the reading, without a remark on a
    // difference.
    std::string text = "; " + std::string(getter) + " reads " + Quantity(unit, readBack);
    const std::string effect = SetEffect(unit, set);
    if (effect.empty()) {
        return text;
    }
    if (readBack != set) {
        // Nearer zero means on the same side of zero or at zero: 13 read as 12, or -13 as -12,
        // counts as a dropped fraction. A reading of 14 or -12 after setting 13 gets "(not the
        // value set)", as does any other number read after setting 0.
        const bool nearerZero = (set > 0 && readBack >= 0 && readBack < set) ||
                                (set < 0 && readBack <= 0 && readBack > set);
        text += nearerZero ? " (nearer zero than set: the read-back drops a fraction)"
                           : " (not the value set)";
    }
    return text + "; " + effect + ", as set";
}

} // namespace

std::string EventWarning(const Event& event) {
    // Controls get no warning, whatever their arguments.
    if (event.type != EventType::ActionCode) {
        return "";
    }
    // This is 0 when no parameter was written, a value that neither rule below objects to.
    const std::int32_t parameter = event.arguments[0];
    const action::Code* code = action::Find(event.code);
    // Has to come before the rule checks, which read through `code`.
    if (code == nullptr) {
        return std::to_string(event.code) + " is not an action code of this movement (" +
               std::to_string(action::First) + " to " + std::to_string(action::Last) +
               "); the module returns 0 for it and changes nothing";
    }
    if (code->rule == action::Rule::NegativeIsZero && parameter < 0) {
        return std::string(code->name) + " takes no negative " + UnitName(code->unit) +
               "; the module sets 0";
    }
    // IsCompletion accepts 0 to 3, so both -1 and 4 bring this warning, with the accepted words
    // listed in numeric order.
    if (code->rule == action::Rule::CompletionOnly && !IsCompletion(parameter)) {
        std::string words;
        for (std::int32_t i = 0; i < CompletionCount; ++i) {
            words += (i == 0 ? "" : ", ") + std::string(CompletionWords[i]);
        }
        return std::string(code->name) + " takes 0 to 3 (" + words + "); the module ignores " +
               std::to_string(parameter) + " and keeps the completion action it has";
    }
    return "";
}

std::string EventPlace(std::uint32_t step, std::uint32_t framesPerSecond) {
    // A rate of 0 stands for no frame rate: the step is given without a time.
    if (framesPerSecond == 0) {
        return "step " + std::to_string(step);
    }
    // An event comes before its step's Move, so only the earlier steps have run: step 51 follows
    // 50 steps, which is 0.83 seconds at 60 frames per second. The test for 0 keeps the unsigned
    // subtraction from wrapping round.
    const double done = step > 0 ? step - 1 : 0;
    return "step " + std::to_string(step) + " at " +
           units::Seconds(units::StepsToSeconds(done, framesPerSecond));
}

// Handles controls first, then codes without a row, then getters, then setters; each kind returns
// its own wording, built on the same step prefix.
std::string EventLine(const AppliedEvent& applied, std::uint32_t framesPerSecond) {
    const Event& event = applied.event;
    const std::string step = EventPlace(event.step, framesPerSecond) + ": ";
    const std::string first = std::to_string(event.arguments[0]);
    const std::string result = std::to_string(applied.result);
    if (event.type == EventType::Control) {
        const std::string name = WordOf(event.control).name;
        // The switch names each control and has no default, so a compiler that warns about
        // unhandled enumerators can point here when one is added. Those without arguments break
        // out to the plain line below.
        switch (event.control) {
        case Control::SetSpeed:
            return step + name + " " + first +
                   SetterReadBack(WordOf(Control::GetSpeed).name, action::Unit::DegreesPerScale,
                                  event.arguments[0], applied.readBack);
        // The row of GetAngularVelocity is used without a null check, so that code must keep its
        // place in the code table.
        case Control::GetSpeed:
            // The number last set, not the turn: Reverse and a reset turn the object otherwise.
            return step + name + " returned " + result + ": " +
                   Quantity(action::Unit::DegreesPerScale, applied.result) +
                   ", the speed as last set: a reversal or a reset since changes the turn, not "
                   "this number (" +
                   action::Find(action::GetAngularVelocity)->name + " reads the turn)";
        case Control::SetPosition:
            return step + name + " (" + first + ", " + std::to_string(event.arguments[1]) + ")";
        case Control::SetXPosition:
        case Control::SetYPosition:
            return step + name + " " + first;
        case Control::Stop:
        case Control::Start:
        case Control::Reverse:
        case Control::Reset:
            break;
        }
        return step + name;
    }
    const action::Code* code = action::Find(event.code);
    // An unknown code is reported with its raw number, the argument (0 if none was written) and
    // the result; without a row there is no name or unit to show.
    if (code == nullptr) {
        return step + std::to_string(event.code) + " (no action code) with " + first +
               " returned " + result;
    }
    const std::string name = std::string(code->name) + " (" + std::to_string(code->code) + ")";
    if (code->getter) {
        // A read-back alone: the movement's own value may hold a fraction it drops.
        return step + name + " returned " + result + ": " + Quantity(code->unit, applied.result) +
               (code->rule == action::Rule::Truncated
                    ? " as read back, its fraction dropped toward zero"
                    : "");
    }
    std::string line = step + name + " with " + first + " returned " + result;
    // The setter's row names its getter by code number. If that number finds no row, the line ends
    // with the returned value and applied.readBack is not shown.
    if (const action::Code* getter = action::Find(code->readBack)) {
        line += SetterReadBack(getter->name, getter->unit, event.arguments[0], applied.readBack);
    }
    return line;
}

} // namespace scenario
