/*
 * Reports on the action codes an author asked for, both as warnings and as lines about what
 * happened. actionWarnings needs only the requests and compares each with the contract's table of
 * codes. actionLine takes an applied action, with the module's result and read-back, and describes
 * that one call. Both look the code up with action::find and handle an unknown code first, because
 * everything after that reads the table entry.
 */
#include "run/action_report.h"

#include "contract/action_codes.h"
#include "contract/settings.h"
#include "render/format.h"
#include "render/units.h"

namespace run {
namespace {

namespace action = contract::action;

// Repeats the request as the author typed it, so that a warning can be matched to its option.
std::string requestName(const ActionRequest& request) {
    return "--action " + request.text;
}

} // namespace

// Gives at most one warning for a request, in the order of the requests; a request that breaks no
// rule adds nothing.
std::vector<std::string> actionWarnings(const std::vector<ActionRequest>& actions) {
    std::vector<std::string> warnings;
    for (const ActionRequest& request : actions) {
        const action::Code* code = action::find(request.code);
        if (code == nullptr) {
            warnings.push_back(render::format(
                "%s: %d is not an action code of this movement (%d to %d, see mvxhost info); "
                "the module returns 0 for it and changes nothing",
                requestName(request).c_str(), static_cast<int>(request.code),
                static_cast<int>(action::First), static_cast<int>(action::Last)));
        } else if (code->rule == action::Rule::NegativeIsZero && request.parameter < 0) {
            // Only the author is told of the 0 here; the request itself keeps its negative
            // parameter.
            warnings.push_back(render::format("%s: %s takes no negative %s; the module sets 0",
                                              requestName(request).c_str(), code->name,
                                              render::unitName(code->unit).c_str()));
        } else if (code->rule == action::Rule::CompletionOnly &&
                   !contract::isCompletion(request.parameter)) {
            // The range and the four names are written out in this text while the test is
            // isCompletion, so a new completion action needs both changed.
            warnings.push_back(render::format(
                "%s: %s takes 0 to 3 (stop, reset, reverse-spiral, reverse-movement); the "
                "module ignores %d and keeps the completion action it has",
                requestName(request).c_str(), code->name, static_cast<int>(request.parameter)));
        }
    }
    return warnings;
}

// Builds one line in one of three forms: an unknown code with its bare numbers, a getter with its
// result in units, or a setter with its result, its read-back and its effect.
std::string actionLine(const AppliedAction& applied) {
    const ActionRequest& request = applied.request;
    const action::Code* code = action::find(request.code);
    const unsigned step = static_cast<unsigned>(request.beforeStep);
    if (code == nullptr) {
        return render::format("step %u: %d (no action code) with %d returned %d", step,
                              static_cast<int>(request.code), static_cast<int>(request.parameter),
                              static_cast<int>(applied.result));
    }
    // A getter's parameter is left out of the line. Its result is printed twice, first as the bare
    // number returned and then with its unit.
    if (code->getter) {
        // A read-back alone: the movement's own value may hold a fraction it drops.
        return render::format("step %u: %s (%d) returned %d: %s%s", step, code->name,
                              static_cast<int>(code->code), static_cast<int>(applied.result),
                              render::quantity(code->unit, applied.result).c_str(),
                              code->rule == action::Rule::Truncated
                                  ? " as read back, its fraction dropped toward zero"
                                  : "");
    }
    std::string line = render::format(
        "step %u: %s (%d) with %d returned %d", step, code->name, static_cast<int>(code->code),
        static_cast<int>(request.parameter), static_cast<int>(applied.result));
    // The setter's table entry names the getter that reads its value back. When find gives null
    // for it, the line ends after the returned number.
    if (const action::Code* getter = action::find(code->readBack)) {
        line += render::format("; %s reads %s", getter->name,
                               render::quantity(getter->unit, applied.readBack).c_str());
        // The value just set is what the movement runs with; its read-back may drop a fraction.
        const std::string effect = render::setEffect(code->unit, request.parameter);
        // Units without an effect per step end at the read-back, even when it differs from the
        // value set.
        if (!effect.empty()) {
            // The effect is worked out from the value set, so a differing read-back is explained
            // first. With 16000 set and 15999 read, the line notes the dropped fraction and then
            // gives the effect of 16000.
            if (applied.readBack != request.parameter) {
                line += " (nearer zero than set: the read-back drops a fraction)";
            }
            line += "; " + effect + ", as set";
        }
    }
    return line;
}

} // namespace run
