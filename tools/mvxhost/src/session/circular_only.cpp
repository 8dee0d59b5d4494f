// Refusing the circular movement's own options for any other movement.
#include "session/circular_only.h"

#include "failure.h"
#include "scenario/typed_text.h"
#include "text/hex_text.h"

namespace orvant::mvxhost::session {
namespace {

struct CircularOption {
    const char* option;
    const char* why; // what the option is, said before the catalogue's movement
};

// The --set entry is here for its wording only: whether a --set is refused depends on its value,
// which this table does not hold.
constexpr CircularOption CircularOptions[] = {
    {"--want-turn", "--want-turn finds the circular movement's angular velocity"},
    {"--want-spiral", "--want-spiral finds the circular movement's spiral"},
    {"--csv-detail", "--csv-detail adds what the circular movement's get codes read"},
    {"--svg", "--svg draws the circular movement's centre, band and spiral"},
    {"--objects", "several objects are run of the circular movement only"},
    {"--spread", "--spread spreads the circular movement's Starting Angles"},
    {"--spread-radius", "--spread-radius spreads the circular movement's radii"},
    {"--set", "--set N:NAME=VALUE sets one object's setting in a formation, which is the "
              "circular movement's only"},
};

} // namespace

// Excludes --set because the name alone cannot decide it; RefuseCircularOnly settles that case by
// looking at the value.
bool IsCircularOption(const std::string& option) {
    for (const CircularOption& known : CircularOptions) {
        if (option == known.option && option != "--set") {
            return true;
        }
    }
    return false;
}

// "2:radius=60" names an object, with its colon at 1 before the equals sign at 8. "radius=60"
// fails on its first character, and "2=5:1" fails because the colon comes after the equals sign.
// Without an equals sign find gives npos, which is above any colon's position, so "2:radius"
// counts as well.
bool NamesAnObject(const std::string& setText) {
    const std::size_t colon = setText.find(':');
    return !setText.empty() && setText[0] >= '0' && setText[0] <= '9' &&
           colon != std::string::npos && colon < setText.find('=');
}

// An option that is not in the table stands for itself at the start of the message.
std::string CircularOnly(const MovementSession& session, const std::string& option) {
    std::string why = option;
    for (const CircularOption& known : CircularOptions) {
        if (option == known.option) {
            why = known.why;
        }
    }
    return why + "; the catalogue of " + session.ModulePath() + " offers " +
           scenario::Quoted(session.MovementName()) + " (" + Hex(session.MovementId(), 8) +
           "), which mvxhost reads through its own sheet: run --csv gives its path";
}

void RefuseCircularOnly(const MovementSession& session, const std::string& option,
                        const std::string& value) {
    // The value matters for --set alone; the other options are refused whatever they were given.
    if (IsCircularOption(option) || (option == "--set" && NamesAnObject(value))) {
        throw Failure(CircularOnly(session, option));
    }
}

} // namespace orvant::mvxhost::session
