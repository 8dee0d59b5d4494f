// mvxhost's entry: the help text, the choice of command and the exit code.
#include "failure.h"
#include "info/info_command.h"
#include "module_bench/bench_command.h"
#include "module_calls/call_probe.h"
#include "option_pairs.h"
#include "platform/files.h"
#include "run/run_command.h"
#include "scenario/control.h"
#include "scenario/event.h"
#include "scenario/setting.h"
#include "validate/check.h"
#include "validate/validate_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The whole help text; the settings' defaults follow it, from the contract.
const char* const Usage =
    "usage: mvxhost info MODULE [--record FILE | --record-hex HEX] [--set NAME=VALUE]...\n"
    "                           [--fps N] [--want-turn SECONDS]\n"
    "                           [--want-spiral FROM:TO:SECONDS] [FORMATION]\n"
    "       mvxhost run MODULE [--record FILE | --record-hex HEX] [--set NAME=VALUE]...\n"
    "                          [--steps N] [--action EVENT]... [--scenario FILE]...\n"
    "                          [--csv FILE|-] [--csv-detail FILE|-] [--svg FILE]\n"
    "                          [--ticks TIME] [--save FILE] [--fps N] [FORMATION]\n"
    "       mvxhost validate MODULE [--level 1-5] [--seed N] [--suite NAME]...\n"
    "                               [--only PATTERN]... [--skip PATTERN]... [--list]\n"
    "                               [--report json|junit FILE]...\n"
    "       mvxhost bench MODULE [--objects N]... [--rounds R]\n"
    "       mvxhost help          (or -h, --help, after any command too)\n"
    "\n"
    "info      the catalogue, the version block, the property sheet with each\n"
    "          setting's range and value, what the velocities mean per step, per turn\n"
    "          and in seconds, the step at which the spiral leaves its band (found by\n"
    "          running the module), the directions, the stored record's layout, the\n"
    "          action codes, and a warning for each value the host's sheet would not offer\n"
    "  --record FILE        the values of a stored 41-byte record (default: the defaults)\n"
    "  --record-hex HEX     the same from its 82 hexadecimal digits, as a preview link holds it\n"
    "  --set NAME=VALUE     change a setting after the record, as run takes it\n"
    "  --fps N              frames per second, 1 to 1000, for the times (default 60); the\n"
    "                       host steps each object once per frame\n"
    "  --want-turn SECONDS  the angular velocity to type for one turn in SECONDS at that\n"
    "                       frame rate, clockwise when negative (whole values only: the\n"
    "                       nearest either side, with the turn times they give)\n"
    "  --want-spiral FROM:TO:SECONDS  the spiral that takes the radius from FROM to TO\n"
    "                       pixels in SECONDS at that frame rate: the start radius, the band\n"
    "                       between the two and the spiral velocity (whole values only: the\n"
    "                       nearest either side, with the times they give)\n"
    "  FORMATION            as run takes it: each object's Starting Angle and the settings\n"
    "                       in which it differs from the first object\n"
    "          For a movement other than the circular one: its own sheet with each\n"
    "          setting's --set word, and its stored record byte by byte, as the module\n"
    "          tells them; run takes those words, its action codes by number and the\n"
    "          host's controls but reset; what only the circular movement has is refused\n"
    "run       runs the movement as the host does, one Move per step:\n"
    "  --record FILE        start from a stored 41-byte record (default: the defaults below)\n"
    "  --record-hex HEX     the same from its 82 hexadecimal digits, as a preview link holds it\n"
    "  --set NAME=VALUE     change a setting after the record (names and defaults below)\n"
    "  --steps N            Move calls, 0 to 1000000 (default 100), or a time in seconds\n"
    "                       at the frame rate: --steps 8s is 480 steps at 60 fps\n"
    "  --csv FILE|-         step,x,y,moving for each step (default: none; -: standard output)\n"
    "  --csv-detail FILE|-  the same, then radius,angle,angularVelocity,spiralVelocity as the\n"
    "                       get codes read them after each step (default: none)\n"
    "  --svg FILE           a picture of the path (default: none); it carries the page's\n"
    "                       link to the scenario (preview.html?...), which reopens it there\n"
    "  --ticks TIME         on the picture, a dot on the trail every TIME of the game, a\n"
    "                       time (1s, 0.5s) or a number of steps, a few with their time\n"
    "                       (default: none)\n"
    "  --save FILE          the stored record of the settings (default: none)\n"
    "  --action EVENT       an event before step STEP (from 1), written NAME[:ARG[:ARG]]@STEP\n"
    "                       or NAME[:ARG[:ARG]]@TIME: an action code by name or number with\n"
    "                       its parameter (setRadius:120@50, 2349:120@50; a getter:\n"
    "                       getAngle@20), or one of the host's controls below (mvxhost info\n"
    "                       lists them all); events at one step apply in the order given\n"
    "                       (default: none)\n"
    "                       A time is seconds at the frame rate, with an s (stop@2.5s): the\n"
    "                       event is done before the first Move that starts at or after it,\n"
    "                       so that the object stays where it was at that time: step\n"
    "                       TIME x fps + 1 (stop@2.5s is stop@151 at 60 fps, @0s is @1). A\n"
    "                       time between two steps is refused, with the nearest times offered.\n"
    "  --scenario FILE      events from a file, one a line, # for comments; they take their\n"
    "                       place among the --action events where the option stands; a #\n"
    "                       after a step names the object (stop@50#2), a comment's # starts\n"
    "                       the line or follows a blank\n"
    "  --fps N              frames per second, 1 to 1000, of the times given and of those\n"
    "                       the event lines and the summary say (default 60), wherever it\n"
    "                       stands\n"
    "  FORMATION, several objects of the movement, each with its own definition (stored\n"
    "  record) and runtime movement, stepped once per step in object order:\n"
    "  --objects N          1 to 64 objects (default 1), each with the settings above\n"
    "  --spread FROM:TO     Starting Angles in whole degrees: 0:360 evenly round the circle\n"
    "                       from 0, 0:90 over the arc from 0 to 90, both ends taken\n"
    "  --spread-radius FROM:TO  radii from FROM to TO, both ends taken\n"
    "  --set N:NAME=VALUE   a setting of object N alone, after the spreads\n"
    "                       An event for object N alone ends with #N (stop@50#2); with no\n"
    "                       target, or #all, it is done to every object. The CSV starts each\n"
    "                       row with the object's number (object,step,x,y,moving), object 1's\n"
    "                       rows first; --save FILE.rec writes FILE-1.rec, FILE-2.rec, ...;\n"
    "                       --svg draws every object's path in its own colour, numbered.\n"
    "          Warnings go to standard error. Each applied event prints one line, and the\n"
    "          run ends with a summary line, on standard output, or on standard error when\n"
    "          the CSV goes to standard output (-), which then holds the CSV alone.\n"
    "validate  holds the module to the host's binary contract, by position, as the host\n"
    "          calls it: the contract suite on any module, the circular suite where the\n"
    "          catalogue offers this movement; ends with `N passed, N failed`\n"
    "  --level N            1 (quick) to 5 (exhaustive): more random cases and longer\n"
    "                       runs (default 3)\n"
    "  --seed N             seed of the random checks (default 20060618); a failed one\n"
    "                       prints the command line that replays it alone\n"
    "  --suite NAME         contract or circular: only the suites named\n"
    "  --only PATTERN       only the checks whose SUITE/NAME matches (* any text,\n"
    "                       ? one character)\n"
    "  --skip PATTERN       not the checks whose SUITE/NAME matches\n"
    "  --list               print the chosen checks' SUITE/NAME without running them\n"
    "  --report json|junit FILE  every check: its suite, result, time and failures\n"
    "bench     times Move of the module beside the floor of a step (cos, sin, the angle\n"
    "          step, the two position stores, the two host calls), in interleaved rounds\n"
    "  --objects N          objects stepped per round, may be repeated\n"
    "                       (default 1, 1024, 16384 and 1048576)\n"
    "  --rounds R           rounds of Move and of the floor per size (default 41)\n"
    "\n"
    "Exit codes: 0 done; 1 validate ran and a check failed; 2 a bad command line or input.\n";

// Prints the fixed text, then two lists built from the setting and control tables, so a new table
// entry appears here by itself. The caller picks the stream: standard output when help was asked
// for, standard error when the command line was empty.
void PrintUsage(std::FILE* stream) {
    std::fputs(Usage, stream);
    // The line being filled. It is held back until the next entry no longer fits, so something is
    // still pending when the loop ends. Its leading newline makes the blank line before the
    // heading.
    std::string line = "\nSettings for --set, with their defaults:";
    for (const scenario::Setting& setting : scenario::Settings) {
        // An entry brings its own leading blank and closing mark, so the width test below covers
        // both. The last one is recognised by its address, which works only while the loop
        // variable is a reference: a copy would match no element, and the list would end in a
        // comma.
        const std::string entry =
            " " + std::string(setting.name) + " " + std::to_string(setting.defaultValue) +
            (&setting == &scenario::Settings[std::size(scenario::Settings) - 1] ? "." : ",");
        // Keeps lines to 78 characters. On the first line the leading newline counts too: the
        // heading takes 41 with it, which leaves 37 for entries. The test comes before the entry
        // is added, so an entry too long for any line is printed whole rather than split.
        if (line.size() + entry.size() > 78) {
            std::fprintf(stream, "%s\n", line.c_str());
            // This blank and the entry's own make the two-column indent of a continued line.
            line = " ";
        }
        line += entry;
    }
    // Writes the line still pending from the loop. The words that two of the settings accept are
    // plain text here, not taken from a table, so they have to be changed by hand along with what
    // the settings take.
    std::fprintf(stream,
                 "%s\n"
                 "onCompletion also takes stop, reset, reverse-spiral or reverse-movement;\n"
                 "moveAtStart takes on or off.\n",
                 line.c_str());
    // Assigning starts the second list afresh in the same variable; the settings line has been
    // printed by now. This heading takes 23 of the 78 characters, newline included.
    line = "\nControls for --action:";
    for (const scenario::ControlWord& control : scenario::Controls) {
        // Works as the settings' entries do, but the text comes from ControlForm and the end from
        // ControlCount. That count must match the number of elements the loop visits, or the full
        // stop lands on the wrong entry or on none.
        const std::string entry =
            " " + scenario::ControlForm(control) +
            (&control == &scenario::Controls[scenario::ControlCount - 1] ? "." : ",");
        if (line.size() + entry.size() > 78) {
            std::fprintf(stream, "%s\n", line.c_str());
            line = " ";
        }
        line += entry;
    }
    // The last controls are still waiting in the line, as the settings were above.
    std::fprintf(stream, "%s\n", line.c_str());
}

// -h, --help or help as a word of its own; an option's value does not count.
bool AsksForHelp(const std::vector<std::string>& words) {
    // Goes by index rather than by element because an option makes it step over the word that
    // follows.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Tested before the check for a leading "--", since --help would otherwise be taken for an
        // option and its neighbour skipped. The word help counts in any place that is not an
        // option's value, so a module file of exactly that name must be given with a directory, as
        // in ./help.
        if (word == "-h" || word == "--help" || word == "help") {
            return true;
        }
        // With `run MODULE --save help`, the word help is a file name and is passed over. An
        // option standing last moves the index past the end, which simply ends the loop.
        if (word.rfind("--", 0) == 0) {
            ++i; // every option takes a value
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before any output, so that the help text and every command write under the same
    // buffering.
    orvant::mvxhost::platform::BufferStandardOutput();
    // Installed before a command is chosen, so it is in place for all four of them, not just for
    // validate, whose reporting function it is given.
    orvant::mvxhost::module_calls::InstallCrashRecovery(
        &orvant::mvxhost::validate::Suite::ReportFatal);
    // The program's own name is left out, so the command is word 0 and its arguments start at word
    // 1.
    const std::vector<std::string> words(argv + 1, argv + argc);
    // A bare call is an error: the help goes to standard error with the exit code for bad input,
    // so a script does not take it for a result. This return also guarantees that words[0] exists
    // further down.
    if (words.empty()) {
        PrintUsage(stderr);
        return ExitBadInput;
    }
    // Decided before the command is looked at. `mvxhost run MODULE --help` prints the help without
    // loading the module, and so does a request after a command that does not exist.
    if (AsksForHelp(words)) {
        PrintUsage(stdout);
        return 0;
    }
    const std::string& command = words[0];
    // The command gets the words after its name: `bench MODULE --rounds 5` passes on MODULE,
    // --rounds and 5.
    const std::vector<std::string> args(words.begin() + 1, words.end());
    // Parsing happens inside the block as well, so a bad option and a failed run end in the same
    // message. Only Failure is caught: code that wants its text printed and its exit code used has
    // to throw that type.
    try {
        // Names are compared whole, without abbreviations or changes of case. Each command's
        // return value becomes the exit code of the process. Validate has its options read here,
        // while the other three are handed the raw words and read them themselves.
        if (command == "validate") {
            return orvant::mvxhost::validate::RunValidate(
                orvant::mvxhost::validate::ParseValidateOptions(args));
        }
        if (command == "info") {
            return orvant::mvxhost::info::RunInfo(args);
        }
        if (command == "run") {
            return orvant::mvxhost::run::RunRun(args);
        }
        if (command == "bench") {
            return orvant::mvxhost::module_bench::RunBench(args);
        }
        // Thrown rather than printed, so that it takes the same way out as the commands' errors:
        // `mvxhost foo` says "mvxhost: error: unknown command: foo (mvxhost help lists them)".
        throw Failure("unknown command: " + command + " (mvxhost help lists them)");
    } catch (const Failure& failure) {
        // Goes to standard error, so an error never mixes with a CSV or report written to standard
        // output.
        std::fprintf(stderr, "mvxhost: error: %s\n", failure.what());
        // The failure carries its own exit code, so the place that throws decides it and nothing
        // has to be mapped here.
        return failure.ExitStatus();
    }
}
