// `mvxhost run`: reading the definition, running it once into every output as it goes, then
// the picture's path on a second playing, and the report.
#include "run/run_command.h"

#include "contract/stored_record.h"
#include "picture/picture_facts.h"
#include "render/csv_table.h"
#include "run/event_warnings.h"
#include "run/output_file.h"
#include "run/run_movement.h"
#include "run/run_options.h"
#include "run/run_picture.h"
#include "run/run_report.h"
#include "scenario/formation.h"
#include "scenario/setting_warnings.h"
#include "session/formation_options.h"
#include "session/movement_session.h"
#include "session/setting_changes.h"
#include "session/setting_warnings.h"
#include "session/stored_record_file.h"
#include "usage_error.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace orvant::mvxhost::run {
namespace {

// The definition as the options make it: the record, then the changes.
void PrepareDefinition(const session::MovementSession& session, const RunOptions& options) {
    if (!options.recordPath.empty()) {
        session::LoadRecordFile(session, options.recordPath);
    }
    if (options.hasRecordHex) {
        session::LoadRecordBytes(session, options.recordHex, "--record-hex");
    }
    session::ApplyChanges(session, options.changes);
}

void PrintLines(std::FILE* stream, const char* prefix, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::fprintf(stream, "%s%s\n", prefix, line.c_str());
    }
    std::fflush(stream);
}

// Every output the options name, open before the run; the tables are written as it goes.
struct RunOutputs {
    explicit RunOutputs(const RunOptions& options) {
        auto open = [&](const std::string& path) -> OutputFile* {
            if (path.empty()) {
                return nullptr;
            }
            files.push_back(std::make_unique<OutputFile>(path));
            return files.back().get();
        };
        // Standard output first: it is the one a failure cannot take back.
        for (const std::string* path : {&options.csvPath, &options.csvDetailPath}) {
            if (*path == "-") {
                OutputFile* file = open(*path);
                tables.push_back(std::make_unique<render::CsvTable>(
                    *file, path == &options.csvPath ? render::CsvTable::Columns::Plain
                                                    : render::CsvTable::Columns::Detailed));
            }
        }
        for (const std::string* path : {&options.csvPath, &options.csvDetailPath}) {
            if (!path->empty() && *path != "-") {
                OutputFile* file = open(*path);
                tables.push_back(std::make_unique<render::CsvTable>(
                    *file, path == &options.csvPath ? render::CsvTable::Columns::Plain
                                                    : render::CsvTable::Columns::Detailed));
            }
        }
        svg = open(options.svgPath);
        save = open(options.savePath);
    }

    std::vector<OutputFile*> All() const {
        std::vector<OutputFile*> all;
        for (const auto& file : files) {
            all.push_back(file.get());
        }
        return all;
    }

    std::vector<std::unique_ptr<OutputFile>> files;
    std::vector<std::unique_ptr<render::CsvTable>> tables;
    OutputFile* svg = nullptr;
    OutputFile* save = nullptr;
};

// A run of several objects. Each object is its own definition, made from the scenario's record
// and settings and then its own, and its own runtime movement; nothing passes between them, so
// each object's run is played whole in turn, its definition in force while it runs (a reset
// reads it again). Its rows, records and report lines are its own, in object order.
int RunFormation(const session::MovementSession& session, const RunOptions& options) {
    PrepareDefinition(session, options);
    // The picture's legend lists the scenario's settings, before any object's own.
    const std::optional<DefinitionFacts> scenarioFacts =
        options.svgPath.empty() ? std::nullopt : std::optional(ReadDefinition(session));
    const std::vector<std::uint8_t> shared = [&] {
        const std::string saved = session::SavedRecord(session);
        return std::vector<std::uint8_t>(saved.begin(), saved.end());
    }();
    const std::uint32_t objects = options.formation.objects;
    auto prepareObject = [&](std::uint32_t object) {
        session::PrepareObject(session, shared, options.formation, object);
    };

    // Each object's values are checked before anything runs, as one object's are.
    std::vector<std::string> warnings;
    std::vector<std::string> records;
    for (std::uint32_t object = 1; object <= objects; ++object) {
        prepareObject(object);
        records.push_back(session::SavedRecord(session));
        for (const std::string& warning :
             session::SettingWarnings(session, options.framesPerSecond)) {
            warnings.push_back("object " + std::to_string(object) + ": " + warning);
        }
    }
    for (const std::string& warning : EventWarnings(options.events)) {
        warnings.push_back(warning);
    }
    PrintLines(stderr, "mvxhost: warning: ", warnings);

    RunOptions tablesOnly = options;
    tablesOnly.savePath.clear();
    RunOutputs outputs(tablesOnly);
    std::vector<OutputFile*> saves;
    if (!options.savePath.empty()) {
        for (std::uint32_t object = 1; object <= objects; ++object) {
            outputs.files.push_back(
                std::make_unique<OutputFile>(ObjectSavePath(options.savePath, object)));
            saves.push_back(outputs.files.back().get());
        }
    }

    std::vector<std::string> lines;
    std::vector<ObjectRun> pictured;
    picture::FormationLegend legend;
    for (std::uint32_t object = 1; object <= objects; ++object) {
        prepareObject(object);
        const std::string label = "object " + std::to_string(object) + ": ";
        RunOptions own = options;
        own.events.clear();
        for (const EventRequest& request : options.events) {
            if (request.event.target == scenario::EveryObject || request.event.target == object) {
                own.events.push_back(request);
            }
        }
        const DefinitionFacts definition = ReadDefinition(session);
        RunReport report(options.framesPerSecond);
        picture::RunSinks sinks;
        sinks.Add(report);
        for (const auto& table : outputs.tables) {
            table->ForObject(object);
            sinks.Add(*table);
        }
        // Each object's gatherer is made as its run starts, so that one filter of its segments
        // is held at a time.
        if (outputs.svg != nullptr) {
            pictured.push_back(ObjectRun{
                own, definition.onCompletion,
                std::make_unique<picture::PictureGatherer>(
                    options.steps, picture::TickPlan{options.tickSteps, options.framesPerSecond})});
            sinks.Add(*pictured.back().gathered);
        }
        PlayRun(session, own, definition.onCompletion, sinks,
                options.csvDetailPath.empty() ? Readbacks::WhileSpiralRuns : Readbacks::WithAngle);
        for (const std::string& line : report.EventLines()) {
            lines.push_back(label + line);
            legend.run.actions.push_back(label + line);
        }
        const std::uint32_t flags =
            session::RecordWord(records[object - 1], contract::record::FlagsOffset);
        legend.neverMoved.push_back(scenario::StartsStoppedReason(flags));
        lines.push_back(label + report.Summary(options.steps, options.framesPerSecond,
                                               scenario::StartsStoppedReason(flags)));
        if (!saves.empty()) {
            saves[object - 1]->Write(records[object - 1]);
        }
    }
    if (outputs.svg != nullptr) {
        const picture::PictureLegend words =
            PictureWords(session, options, *scenarioFacts, {}, warnings, "");
        legend.run.title = words.title;
        legend.run.subtitle = words.subtitle;
        legend.run.settings = words.settings;
        legend.run.warnings = warnings;
        legend.run.link = words.link;
        legend.objects = ObjectSettingLines(session, shared, options.formation);
        WriteFormationPicture(*outputs.svg, session, shared, options.formation, pictured, legend);
    }
    CommitAll(outputs.All());

    const bool csvOnTerminal = options.csvPath == "-" || options.csvDetailPath == "-";
    std::FILE* terminal = csvOnTerminal ? stderr : stdout;
    std::string wrote;
    for (const OutputFile* output : outputs.All()) {
        if (!output->IsStandardOutput()) {
            wrote += (wrote.empty() ? "wrote " : ", ") + output->Path();
        }
    }
    if (!wrote.empty()) {
        lines.push_back(wrote);
    }
    PrintLines(terminal, "", lines);
    if (std::ferror(stdout) != 0) {
        throw UsageError("cannot write standard output");
    }
    return 0;
}

} // namespace

int RunRun(const std::vector<std::string>& args) {
    const RunOptions options = ParseRunOptions(args);
    RequireStandardOutput();
    const session::MovementSession session(options.modulePath);
    if (!options.formation.IsSingle()) {
        return RunFormation(session, options);
    }
    PrepareDefinition(session, options);
    const std::string record = session::SavedRecord(session);
    const std::uint32_t flags = session::RecordWord(record, contract::record::FlagsOffset);

    // Said before the run, which goes ahead with the values as they are.
    std::vector<std::string> warnings = session::SettingWarnings(session, options.framesPerSecond);
    for (const std::string& warning : EventWarnings(options.events)) {
        warnings.push_back(warning);
    }
    PrintLines(stderr, "mvxhost: warning: ", warnings);
    const DefinitionFacts definition = ReadDefinition(session);

    RunOutputs outputs(options);
    RunReport report(options.framesPerSecond);
    picture::RunSinks sinks;
    sinks.Add(report);
    for (const auto& table : outputs.tables) {
        sinks.Add(*table);
    }
    std::optional<picture::PictureGatherer> gathered;
    if (outputs.svg != nullptr) {
        gathered.emplace(options.steps,
                         picture::TickPlan{options.tickSteps, options.framesPerSecond});
        sinks.Add(*gathered);
    }
    PlayRun(session, options, definition.onCompletion, sinks,
            options.csvDetailPath.empty() ? Readbacks::WhileSpiralRuns : Readbacks::WithAngle);

    const std::string stoppedReason = scenario::StartsStoppedReason(flags);
    if (gathered) {
        WritePicture(*outputs.svg, session, options, definition.onCompletion, *gathered,
                     PictureWords(session, options, definition, report.EventLines(), warnings,
                                  stoppedReason));
    }
    if (outputs.save != nullptr) {
        outputs.save->Write(record);
    }
    CommitAll(outputs.All());

    // With the CSV on standard output, the rest goes to standard error, so that
    // standard output is the CSV alone.
    const bool csvOnTerminal = options.csvPath == "-" || options.csvDetailPath == "-";
    std::FILE* terminal = csvOnTerminal ? stderr : stdout;
    PrintLines(terminal, "", report.EventLines());
    std::string summary = report.Summary(options.steps, options.framesPerSecond, stoppedReason);
    for (const OutputFile* output : outputs.All()) {
        if (!output->IsStandardOutput()) {
            summary += "; wrote " + output->Path();
        }
    }
    PrintLines(terminal, "", {summary});
    if (std::ferror(stdout) != 0) {
        throw UsageError("cannot write standard output");
    }
    return 0;
}

} // namespace orvant::mvxhost::run
