// Running a movement through its own sheet, with its codes by number.
#include "run/any_movement_run.h"

#include "failure.h"
#include "option_pairs.h"
#include "picture/trajectory.h"
#include "render/csv_table.h"
#include "run/output_file.h"
#include "run/run_report.h"
#include "run/timed_options.h"
#include "scenario/event_line.h"
#include "scenario/limits.h"
#include "scenario/scenario.h"
#include "scenario/typed_text.h"
#include "session/circular_only.h"
#include "session/hosted_movement.h"
#include "session/input_file.h"
#include "session/setting_changes.h"
#include "session/sheet_settings.h"
#include "session/stored_record_file.h"

#include <cstdio>
#include <memory>

namespace orvant::mvxhost::run {
namespace {

// Holds the parsed line until the run starts. An empty path means the option was not asked for;
// for the record bytes, hasRecordHex says whether --record-hex was given, not whether recordHex is
// empty.
struct AnyRunOptions {
    std::string modulePath;
    std::string recordPath;
    bool hasRecordHex = false;
    std::vector<std::uint8_t> recordHex;
    std::vector<session::SheetChange> changes;
    std::uint32_t steps = scenario::DefaultSteps;
    std::string csvPath;
    std::string savePath;
    std::vector<EventRequest> events;
    std::uint32_t framesPerSecond = static_cast<std::uint32_t>(units::DefaultFramesPerSecond);
};

// What the circular movement alone has among the events: its codes by name, its reset, the
// objects of a formation.
void RequireAnyMovementEvent(const session::MovementSession& session, const EventRequest& written) {
    // Each branch words one refusal and the first that matches wins; an event that matches none
    // returns early. A code written by number, such as 3:1@10, passes when it is addressed to
    // every object.
    const scenario::Event& event = written.event;
    std::string refusal;
    if (event.type == scenario::EventType::ActionCode && event.named) {
        refusal = scenario::EventName(event) +
                  " is the circular movement's action code; this module's codes are numbers "
                  "(CODE:PARAM@STEP, CODE@STEP)";
    } else if (event.type == scenario::EventType::Control &&
               event.control == scenario::Control::Reset) {
        refusal = "reset calls position 27, the circular movement's own Reset, which no other "
                  "movement need have";
    } else if (event.target != scenario::EveryObject) {
        refusal = "an event for one object is the circular movement's formation's only";
    } else {
        return;
    }
    // Leads with the place the event was written, so the author can find it among several options
    // or scenario lines.
    throw Failure(written.source + ": " + refusal + "; the catalogue of " + session.ModulePath() +
                  " offers " + scenario::Quoted(session.MovementName()));
}

// Turns the arguments into options without yet loading a record or applying a change, and throws a
// Failure at the first thing it will not take. The sheet is read first because each --set is
// parsed against the settings found there.
AnyRunOptions ParseAnyRunOptions(const session::MovementSession& session,
                                 const std::vector<std::string>& args) {
    const std::vector<session::SheetSetting> settings =
        session::SheetSettings(session::ReadPropertySheet(session));
    AnyRunOptions options;
    std::vector<std::pair<std::string, std::string>> timed;
    options.modulePath =
        ReadOptionPairs(args, "run", [&](const std::string& option, const std::string& value) {
            // Comes ahead of the chain, so an option it refuses reaches neither the branches below
            // nor the unknown-option failure.
            session::RefuseCircularOnly(session, option, value);
            if (option == "--record") {
                options.recordPath = value;
            } else if (option == "--record-hex") {
                options.hasRecordHex = true;
                options.recordHex = session::ParseAnyRecordHex(session, value);
            } else if (option == "--set") {
                options.changes.push_back(session::ParseSheetChange(settings, value));
            } else if (option == "--steps" || option == "--action" || option == "--scenario") {
                // Held back in the order written, since reading these needs the frame rate and
                // --fps may stand later on the line.
                timed.emplace_back(option, value);
            } else if (option == "--csv") {
                options.csvPath = value;
            } else if (option == "--save") {
                options.savePath = value;
            } else if (option == "--fps") {
                options.framesPerSecond = session::ParseFramesPerSecond(value);
            } else {
                throw Failure("unknown option for run: " + option);
            }
        });
    // With the pairs all read, the frame rate is final: in `--action 3:1@10 --fps 60` the action
    // is read at 60 frames per second.
    for (const auto& [option, value] : timed) {
        ReadTimedOption(option, value, options.framesPerSecond, options.steps, options.events);
    }
    session::RequireOneRecord(!options.recordPath.empty(), options.hasRecordHex);
    // Checked after the loop above because --steps may follow the events it limits; each event is
    // held against the final step count.
    for (const EventRequest& written : options.events) {
        RequireAnyMovementEvent(session, written);
        RequireWithinSteps(written, options.steps);
    }
    // The paths are compared as written, and the first test keeps two absent outputs from counting
    // as the same file. Giving - to both options ends here, before the check on --save below.
    if (!options.csvPath.empty() && options.csvPath == options.savePath) {
        throw Failure("two outputs name the same file: " + options.csvPath);
    }
    if (options.savePath == "-") {
        throw Failure("only --csv and --csv-detail write to standard output (-)");
    }
    return options;
}

// Does the event to the movement and says what it did, after its place in the run.
std::string ApplyEvent(session::HostedMovement& movement, const scenario::Event& event) {
    // The first argument is handed to Action even when the author wrote no parameter;
    // parameterWritten changes only the wording. Code 12 with parameter 3 and result 0 gives "12
    // with 3 returned 0", and without a written parameter "12 returned 0".
    const std::int32_t first = event.arguments[0];
    if (event.type == scenario::EventType::ActionCode) {
        const std::int32_t result = movement.Action(event.code, first);
        return std::to_string(event.code) +
               (event.parameterWritten ? " with " + std::to_string(first) : std::string()) +
               " returned " + std::to_string(result);
    }
    switch (event.control) {
    case scenario::Control::Stop:
        movement.Stop();
        return "stop";
    case scenario::Control::Start:
        movement.Start();
        return "start";
    case scenario::Control::Reverse:
        movement.Reverse();
        return "reverse";
    case scenario::Control::SetSpeed:
        // The speed is read back at once, so the line shows both what was asked and what the
        // module reports after taking it.
        movement.SetSpeed(first);
        return "setSpeed " + std::to_string(first) + "; getSpeed reads " +
               std::to_string(movement.GetSpeed());
    case scenario::Control::GetSpeed:
        return "getSpeed returned " + std::to_string(movement.GetSpeed());
    case scenario::Control::SetPosition:
        movement.SetPosition(first, event.arguments[1]);
        return "setPosition (" + std::to_string(first) + ", " + std::to_string(event.arguments[1]) +
               ")";
    case scenario::Control::SetXPosition:
        movement.SetXPosition(first);
        return "setXPosition " + std::to_string(first);
    case scenario::Control::SetYPosition:
        movement.SetYPosition(first);
        return "setYPosition " + std::to_string(first);
    case scenario::Control::Reset:
        break; // refused with the line
    }
    // Reached by Reset alone among the listed controls, and RequireAnyMovementEvent has already
    // turned that one away.
    return "";
}

} // namespace

// Works in a fixed order: parse, set up the session, open the outputs, play the steps, check for
// faults, commit the files, then print. A failure on the way leaves as an exception, so the only
// value returned is 0.
int RunAnyMovement(const session::MovementSession& session, const std::vector<std::string>& args) {
    const AnyRunOptions options = ParseAnyRunOptions(session, args);
    RequireStandardOutput();
    // At most one source is loaded. It has to come before the sheet changes, so that --set alters
    // the loaded record instead of being overwritten by it.
    if (!options.recordPath.empty()) {
        session::LoadRecordFile(session, options.recordPath);
    } else if (options.hasRecordHex) {
        session::LoadRecordBytes(session, options.recordHex, "--record-hex");
    }
    session::ApplySheetChanges(session, options.changes);
    // The sheet is read anew, because the record and the changes may have altered the values since
    // the line was parsed.
    for (const std::string& warning :
         session::SheetWarnings(session::SheetSettings(session::ReadPropertySheet(session)))) {
        std::fprintf(stderr, "mvxhost: warning: %s\n", warning.c_str());
    }
    std::fflush(stderr);
    // Taken before the first step, so --save stores the settings the run began with and not what
    // its events and moves made of them.
    const std::string record = session::SavedRecord(session);

    // The table writes to an OutputFile owned by this vector. Holding the files by unique_ptr
    // keeps that object's address when another is added, and declaring csv after files destroys
    // the table first.
    std::vector<std::unique_ptr<OutputFile>> files;
    std::unique_ptr<render::CsvTable> csv;
    if (!options.csvPath.empty()) {
        files.push_back(std::make_unique<OutputFile>(options.csvPath));
        csv = std::make_unique<render::CsvTable>(*files.back(), render::CsvTable::Columns::Plain);
    }
    // Opened before the run, so a target that cannot be opened fails before any step is played. It
    // must be the last file added: the record is later written to files.back().
    if (!options.savePath.empty()) {
        files.push_back(std::make_unique<OutputFile>(options.savePath));
    }

    std::vector<scenario::Event> written;
    for (const EventRequest& event : options.events) {
        written.push_back(event.event);
    }
    // The loop below passes over this list with a single cursor and takes events whose step equals
    // the current one, so it depends on ascending steps; an event out of order would hold back
    // those behind it.
    const std::vector<scenario::Event> scheduled = scenario::Scheduled(written);
    RunReport report(options.framesPerSecond);
    std::vector<std::string> lines;
    {
        // The block ends the started movement before the session is asked about faults, so its
        // destructor has run by then.
        session::HostedMovement started(session);
        if (csv) {
            csv->Start(picture::Readback{});
        }
        std::size_t next = 0;
        for (std::uint32_t step = 1; step <= options.steps; ++step) {
            // Events go in before the Move of their step: one at step 5 already acts on the fifth
            // Move. Several at the same step are applied in scheduled order.
            for (; next < scheduled.size() && scheduled[next].step == step; ++next) {
                lines.push_back(scenario::EventPlace(step, options.framesPerSecond) + ": " +
                                ApplyEvent(started, scheduled[next]));
            }
            picture::StepResult result;
            // The position is read after Move, so a row shows where the step left the object. A
            // return of 0 is also recorded as stoppedAfter.
            result.step = step;
            result.moving = started.Move();
            result.x = started.object.X();
            result.y = started.object.Y();
            result.stoppedAfter = result.moving == 0;
            report.Step(result, scenario::StepEvent::None);
            if (csv) {
                csv->Step(result, scenario::StepEvent::None);
            }
        }
        if (csv) {
            csv->Finish();
        }
    }
    // Stands before the record is written and anything is committed. If it throws, the OutputFile
    // destructors remove the temporaries and existing target files stay as they were.
    session.RequireNoFaults();
    if (!options.savePath.empty()) {
        files.back()->Write(record);
    }
    // Borrowed pointers for CommitAll; the files vector keeps ownership and must outlive them.
    std::vector<OutputFile*> outputs;
    outputs.reserve(files.size());
    for (const auto& file : files) {
        outputs.push_back(file.get());
    }
    CommitAll(outputs);

    // With the CSV on standard output the report moves to standard error, so that its lines do not
    // mix with the table.
    std::FILE* terminal = options.csvPath == "-" ? stderr : stdout;
    std::string summary =
        report.Summary(options.steps, options.framesPerSecond, "Move returned 0 at every step");
    // Built after CommitAll, so a path is named as written only once its file is in place.
    for (const OutputFile* output : outputs) {
        if (!output->IsStandardOutput()) {
            summary += "; wrote " + output->Path();
        }
    }
    lines.push_back(summary);
    for (const std::string& line : lines) {
        std::fprintf(terminal, "%s\n", line.c_str());
    }
    std::fflush(terminal);
    // The error flag of a stream stays set, so this also catches an earlier failed write, and it
    // is tested even when the report went to standard error.
    if (std::ferror(stdout) != 0) {
        throw Failure("cannot write standard output");
    }
    return 0;
}

} // namespace orvant::mvxhost::run
