// Events read from what an author typed and written back: names, codes, arguments and steps.
#include "scenario/event.h"

#include "scenario/name_match.h"
#include "scenario/number_text.h"
#include "scenario/typed_text.h"

#include <vector>

namespace scenario {
namespace {

// Equals the size of Event::arguments, so the loop that fills the array cannot run past it.
constexpr std::size_t MostArguments = 2;

const char* const EventShape =
    "NAME[:ARG[:ARG]]@STEP, the step from 1, or NAME[:ARG[:ARG]]@TIME, the time in seconds "
    "from 0s, then #N for one object of a formation";

// The object after the step: "#3" or "#all"; the event's whole text is quoted by the caller.
Parsed<std::uint32_t> ParseTarget(const std::string& text) {
    const std::string target = Trimmed(text);
    if (target == "all") {
        return Taken(EveryObject);
    }
    const Parsed<std::uint32_t> number = ParseUint32(target);
    // Zero is refused because EveryObject is 0: a typed #0 would otherwise silently mean all
    // objects instead of one.
    if (!number.Ok() || number.value == 0) {
        return Refused<std::uint32_t>("the target " + Quoted(target) +
                                      " is no object: #N names one from 1, #all every object");
    }
    return Taken(number.value);
}

// Trims each part, so "setPosition : 300 : 300" splits into the same three parts as the text
// without spaces.
std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts = SplitAt(text, ':');
    for (std::string& part : parts) {
        part = Trimmed(part);
    }
    return parts;
}

// Looks at the first character alone. A name such as 23x9 therefore goes on to the number parser
// and is refused as a bad code, not as an unknown action name.
bool LooksLikeNumber(const std::string& name) {
    const char first = name.empty() ? '\0' : name[0];
    return first == '-' || first == '+' || (first >= '0' && first <= '9');
}

std::string KnownNames() {
    std::string known;
    for (const action::Code& code : action::Codes) {
        known += (known.empty() ? "" : ", ") + std::string(code.name);
    }
    known += ", or a code number; controls: ";
    for (const ControlWord& control : Controls) {
        // The address comparison finds the last row, which takes no comma; it works because the
        // loop variable is a reference into the table itself.
        known += std::string(control.name) + (&control == &Controls[ControlCount - 1] ? "" : ", ");
    }
    return known;
}

std::string UnknownName(const std::string& name) {
    // Codes and controls go into one list, so a misspelt word is compared with both kinds of name.
    std::vector<const char*> names;
    for (const action::Code& code : action::Codes) {
        names.push_back(code.name);
    }
    for (const ControlWord& control : Controls) {
        names.push_back(control.name);
    }
    // The nearest names instead of the whole list, when any is near.
    const std::string near = DidYouMean(name, names);
    return "unknown action name " + Quoted(name) + (near.empty() ? KnownNamesNote() : near);
}

// The code's name, or its number when it was written so: as the form shows it.
std::string CodeName(std::int32_t code, bool named) {
    // A code without a row is written in digits, whatever `named` says.
    const action::Code* row = action::Find(code);
    return named && row != nullptr ? std::string(row->name) : std::to_string(code);
}

std::string Arguments(const std::string& what, std::uint32_t count) {
    return count == 0 ? what + " takes no arguments"
                      : what + " takes " + std::to_string(count) +
                            (count == 1 ? " argument" : " arguments");
}

} // namespace

std::string KnownNamesNote() {
    return "; known: " + KnownNames();
}

bool Event::operator==(const Event& other) const {
    return type == other.type && code == other.code && control == other.control &&
           named == other.named && parameterWritten == other.parameterWritten &&
           arguments[0] == other.arguments[0] && arguments[1] == other.arguments[1] &&
           step == other.step && timed == other.timed && time == other.time &&
           target == other.target;
}

// Cuts the text at its last @: the left side gives the name and arguments, the right side the step
// or time and the target. For setPosition:300:300@90#2 that is the name, two arguments of 300,
// step 90 and object 2. The first problem met ends the parse with a refusal that starts with the
// quoted text.
Parsed<Event> ParseEvent(const std::string& typed, std::uint32_t framesPerSecond) {
    const std::string text = Trimmed(typed);
    const std::string what = Quoted(typed) + ": ";
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos) {
        return Refused<Event>(what + "no step after @; an event is written " + EventShape);
    }
    std::vector<std::string> parts = SplitAtColons(text.substr(0, at));
    const std::string name = parts[0];
    // With the name removed, parts[i] lines up with argumentNames[i] and event.arguments[i].
    parts.erase(parts.begin());
    if (name.empty()) {
        return Refused<Event>(what + "no name before the step; an event is written " + EventShape);
    }

    Event event;
    const action::Code* code = action::FindByName(name.c_str());
    // Action codes are looked up first, so a name found there is never tried as a control.
    const ControlWord* control = code == nullptr ? FindControl(name.c_str()) : nullptr;
    std::vector<std::string> argumentNames;
    std::string form;
    if (control != nullptr) {
        event.type = EventType::Control;
        event.control = control->control;
        // The count must match exactly: setPosition:300@90 is refused, and so is stop:1@50.
        if (parts.size() != control->argumentCount) {
            return Refused<Event>(what + Arguments(control->name, control->argumentCount) + ": " +
                                  ControlForm(*control));
        }
        for (std::uint32_t i = 0; i < control->argumentCount; ++i) {
            argumentNames.emplace_back(control->argumentNames[i]);
        }
    } else {
        if (code != nullptr) {
            event.code = code->code;
            event.named = true;
        } else if (LooksLikeNumber(name)) {
            const Parsed<std::int32_t> number = ParseInt32(name);
            if (!number.Ok()) {
                return Refused<Event>(what + "the code " + number.problem);
            }
            event.code = number.value;
            // Looking up the row by number puts a known code under the same parameter rules as its
            // name. An unknown number leaves `code` null and is still accepted here; EventWarning
            // reports it later.
            code = action::Find(event.code);
        } else {
            return Refused<Event>(what + UnknownName(name));
        }
        const std::string shown = CodeName(event.code, event.named);
        const bool setter = code != nullptr && !code->getter;
        if (setter && parts.size() != 1) {
            // A code typed as a number is shown with its name too, as in "2349 (setRadius) needs
            // its parameter: 2349:VALUE@STEP".
            const std::string named =
                event.named ? shown : shown + " (" + std::string(code->name) + ")";
            return Refused<Event>(
                what + named +
                (parts.empty() ? " needs its parameter: " : " takes one parameter: ") + shown +
                ":VALUE@STEP");
        }
        // Setters have passed with exactly one parameter by now, so this limit concerns getters
        // and unknown codes.
        if (parts.size() > 1) {
            return Refused<Event>(what + shown + " takes at most one parameter: " + shown +
                                  "@STEP or " + shown + ":VALUE@STEP");
        }
        // Lets FormatEvent tell getAngle@20 from getAngle:0@20, which both hold 0 as their
        // argument.
        event.parameterWritten = parts.size() == 1;
        argumentNames.emplace_back("the parameter");
    }
    // The count checks above leave no more parts than argumentNames has entries, so the index
    // below stays in range.
    for (std::size_t i = 0; i < parts.size() && i < MostArguments; ++i) {
        const Parsed<std::int32_t> argument = ParseInt32(parts[i]);
        if (!argument.Ok()) {
            return Refused<Event>(what + argumentNames[i] + " " + argument.problem);
        }
        event.arguments[i] = argument.value;
    }

    std::string place = text.substr(at + 1);
    // The target has to come off before the time test, which looks at the last character: "2.5s#2"
    // ends in 2 and would not pass as a time.
    const std::size_t hash = place.find('#');
    if (hash != std::string::npos) {
        const Parsed<std::uint32_t> target = ParseTarget(place.substr(hash + 1));
        if (!target.Ok()) {
            return Refused<Event>(what + target.problem);
        }
        event.target = target.value;
        place = Trimmed(place.substr(0, hash));
    }
    if (IsTimeText(place)) {
        const Parsed<Time> time = ParseTime(place);
        if (!time.Ok()) {
            return Refused<Event>(what + "the time " + time.problem);
        }
        // The text before the @ goes along so that a refusal can offer whole events to type, such
        // as stop@151 or stop@152.
        const Parsed<std::uint32_t> step =
            EventStepAt(time.value, framesPerSecond, Trimmed(text.substr(0, at)));
        if (!step.Ok()) {
            return Refused<Event>(what + step.problem);
        }
        event.timed = true;
        // Both the time and the step it names are kept: the step says when the event is applied,
        // the time lets it be written back as typed.
        event.time = time.value;
        event.step = step.value;
        return Taken(event);
    }
    const Parsed<std::uint32_t> step = ParseUint32(place);
    if (!step.Ok()) {
        return Refused<Event>(what + "the step " + step.problem +
                              "; a time is written in seconds with an s, such as 2.5s");
    }
    if (step.value == 0) {
        return Refused<Event>(what + "steps count from 1, the first Move (its time is 0s)");
    }
    event.step = step.value;
    return Taken(event);
}

std::string EventName(const Event& event) {
    if (event.type == EventType::Control) {
        return WordOf(event.control).name;
    }
    return CodeName(event.code, event.named);
}

// Rebuilds the text from the parsed fields, using the flags ParseEvent set: `named` picks name or
// number, parameterWritten decides on the value, and `timed` picks the time over the step.
std::string FormatEvent(const Event& event) {
    std::string text = EventName(event);
    std::uint32_t count = 0;
    if (event.type == EventType::Control) {
        count = WordOf(event.control).argumentCount;
    } else {
        count = event.parameterWritten ? 1 : 0;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        text += ":" + std::to_string(event.arguments[i]);
    }
    text += "@" + (event.timed ? FormatTime(event.time) : std::to_string(event.step));
    return event.target == EveryObject ? text : text + "#" + std::to_string(event.target);
}

// A getter is shown without a parameter, the usual form, although ParseEvent also accepts one.
std::string CodeForm(const action::Code& code) {
    return std::string(code.name) + (code.getter ? "@STEP" : ":VALUE@STEP");
}

std::string ControlForm(const ControlWord& control) {
    std::string form = control.name;
    for (std::uint32_t i = 0; i < control.argumentCount; ++i) {
        form += std::string(":") + control.argumentNames[i];
    }
    return form + "@STEP";
}

} // namespace scenario
