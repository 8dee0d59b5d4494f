#include "scenario/event_line.h"

#include "scenario/completion.h"
#include "scenario/unit_text.h"

namespace scenario {

std::string EventWarning(const Event& event) {
    if (event.type != EventType::ActionCode) {
        return "";
    }
    const std::int32_t parameter = event.arguments[0];
    const action::Code* code = action::Find(event.code);
    if (code == nullptr) {
        return std::to_string(event.code) + " is not an action code of this movement (" +
               std::to_string(action::First) + " to " + std::to_string(action::Last) +
               "); the module returns 0 for it and changes nothing";
    }
    if (code->rule == action::Rule::NegativeIsZero && parameter < 0) {
        return std::string(code->name) + " takes no negative " + UnitName(code->unit) +
               "; the module sets 0";
    }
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

std::string EventLine(const AppliedEvent& applied) {
    const Event& event = applied.event;
    const std::string step = "step " + std::to_string(event.step) + ": ";
    const std::string first = std::to_string(event.arguments[0]);
    const std::string result = std::to_string(applied.result);
    if (event.type == EventType::Control) {
        const std::string name = WordOf(event.control).name;
        switch (event.control) {
        case Control::SetSpeed:
            return step + name + " " + first + "; " + WordOf(Control::GetSpeed).name + " reads " +
                   Quantity(action::Unit::DegreesPerScale, applied.readBack);
        case Control::GetSpeed:
            return step + name + " returned " + result + ": " +
                   Quantity(action::Unit::DegreesPerScale, applied.result);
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
    if (code == nullptr) {
        return step + std::to_string(event.code) + " (no action code) with " + first +
               " returned " + result;
    }
    const std::string name = std::string(code->name) + " (" + std::to_string(code->code) + ")";
    if (code->getter) {
        return step + name + " returned " + result + ": " + Quantity(code->unit, applied.result);
    }
    std::string line = step + name + " with " + first + " returned " + result;
    if (const action::Code* getter = action::Find(code->readBack)) {
        line +=
            "; " + std::string(getter->name) + " reads " + Quantity(getter->unit, applied.readBack);
    }
    return line;
}

} // namespace scenario
