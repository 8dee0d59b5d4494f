/*
 * Runs the circular movement for a number of steps outside its usual host and reports where it
 * went. runRun builds a definition, fills it from a record file and then from single changes, and
 * creates the runtime movement from it. Scheduled actions are applied before their steps, and each
 * step leaves a StepRecord. Those records feed the CSV, the picture and the closing summary.
 * Output files are collected in memory and written after the last step, so a refusal by the module
 * on the way writes none.
 */
#include "run_command.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../../contract/action_codes.h"
#include "../../contract/exports.h"
#include "../../contract/property_table.h"
#include "../../contract/stored_record.h"
#include "../host/definition.h"
#include "../host/host_object.h"
#include "../host/host_values.h"
#include "../host/module.h"
#include "../host/prop_value.h"
#include "../host/runtime_movement.h"
#include "../usage_error.h"
#include "run_options.h"
#include "svg_picture.h"
#include "trajectory.h"

namespace commands {
namespace {

namespace props = contract::props;
namespace act = contract::action;

// Opened as binary so that no byte of the record is changed by line-end translation.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw UsageError("cannot read record file " + path);
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

// A property without a value object reads as 0. A value object that is given must be deleted once
// its number is taken.
std::int32_t dwordProperty(const host::Definition& definition, std::uint32_t propId) {
    host::PropValue value(definition.propertyValue(propId));
    if (!value) {
        return 0;
    }
    const std::int32_t result = value.dwordValue();
    value.deleteObject();
    return result;
}

// Asks the definition itself, so the settings show what the module holds after the record and the
// changes, not what the command line asked for.
MovementSettings readSettings(const host::Definition& definition) {
    MovementSettings settings;
    settings.centreX = dwordProperty(definition, props::PropCentreX);
    settings.centreY = dwordProperty(definition, props::PropCentreY);
    settings.radius = static_cast<std::uint32_t>(dwordProperty(definition, props::PropRadius));
    settings.startAngle =
        static_cast<std::uint32_t>(dwordProperty(definition, props::PropStartAngle));
    settings.angularVelocity = dwordProperty(definition, props::PropAngularVelocity);
    settings.spiralVelocity = dwordProperty(definition, props::PropSpiralVelocity);
    settings.minSpiralRadius = dwordProperty(definition, props::PropMinSpiralRadius);
    settings.maxSpiralRadius = dwordProperty(definition, props::PropMaxSpiralRadius);
    settings.onCompletion = dwordProperty(definition, props::PropOnCompletion);
    settings.moveAtStart = definition.propertyCheck(props::PropMoveAtStart) != 0;
    return settings;
}

// The start flag is a check box and goes through the property check; the other settings travel as
// DWORD value objects.
void applyChange(const host::Definition& definition, const SettingChange& change) {
    if (change.propId == props::PropMoveAtStart) {
        definition.setPropertyCheck(change.propId, change.value);
        return;
    }
    const host::HostValue value = host::HostValue::dword(change.value);
    definition.setPropertyValue(change.propId, value.object());
}

// Holds four of the fields in StepRecord, one line per step, such as "1,320,240,1". The radius,
// the velocities and the action flag are left out.
std::string csvText(const std::vector<StepRecord>& steps) {
    std::string csv = "step,x,y,moving\n";
    for (const StepRecord& step : steps) {
        csv += std::to_string(step.step) + "," + std::to_string(step.x) + "," +
               std::to_string(step.y) + "," + std::to_string(step.moving) + "\n";
    }
    return csv;
}

// A file waiting to be written: its path and its complete content, which may be binary.
struct Output {
    std::string path;
    std::string content;
};

// Files are written only once the whole run has succeeded.
void writeOutputs(const std::vector<Output>& outputs) {
    // A failure stops the loop, so files earlier in the list are already written by then.
    for (const Output& output : outputs) {
        std::ofstream out(output.path, std::ios::binary | std::ios::trunc);
        out << output.content;
        if (!out) {
            throw UsageError("cannot write " + output.path);
        }
    }
}

} // namespace

// The order matters: record, changes, settings, save, then the run. Module, definition and
// movement are declared in the order in which they depend on each other, so an exception releases
// them in reverse.
int runRun(const std::vector<std::string>& args) {
    const RunOptions options = parseRunOptions(args);
    std::vector<std::uint8_t> record;
    if (!options.recordFile.empty()) {
        record = readFile(options.recordFile);
    }

    host::Module module;
    std::string error;
    if (!module.load(options.module, error)) {
        throw UsageError(error);
    }
    host::Owned<host::Definition> definition(
        host::Definition(module.createMvt(contract::CircularMvtId)));
    if (!definition) {
        throw UsageError(
            "the module refuses the circular movement's identifier (CreateMvt gave null)");
    }
    if (!options.recordFile.empty() &&
        definition->load(record.data(), static_cast<std::uint32_t>(record.size())) != 1) {
        throw UsageError("the module's Load refuses the record file " + options.recordFile + " (" +
                         std::to_string(record.size()) +
                         " bytes; a record is 41 bytes, version 0)");
    }
    // Applied after the record, so a change on the command line wins over the value loaded from
    // the file.
    for (const SettingChange& change : options.changes) {
        applyChange(*definition, change);
    }
    // Taken before the run; drawSvg later sets these starting values beside the recorded steps.
    const MovementSettings settings = readSettings(*definition);

    std::vector<Output> outputs;
    if (!options.saveFile.empty()) {
        // The module writes into this buffer directly, so it must already have the full record
        // size; the reported size is checked after the call.
        std::string saved(contract::record::Size, '\0');
        std::uint32_t size = 0;
        definition->save(saved.data(), &size);
        if (size != contract::record::Size) {
            throw UsageError("the module's Save reports " + std::to_string(size) +
                             " bytes, not 41");
        }
        outputs.push_back({options.saveFile, saved});
    }

    host::Owned<host::RuntimeMovement> movement(host::RuntimeMovement(definition->createRunMvt()));
    if (!movement) {
        throw UsageError("the module gives no runtime movement (CreateRunMvt gave null)");
    }
    host::HostObject object;
    movement->initialize(definition->object(), object.record());

    std::vector<ScheduledAction> actions = options.actions;
    // The sort must be stable: two actions before the same step keep the order in which they were
    // given. The loop below also relies on ascending steps, as it looks at one pending action at a
    // time.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScheduledAction& a, const ScheduledAction& b) {
                         return a.beforeStep < b.beforeStep;
                     });
    std::vector<StepRecord> steps;
    // Caps the space reserved in advance at 1,048,576 records, so a huge step count does not claim
    // its memory at once. Longer runs still work, as the vector grows.
    steps.reserve(static_cast<std::size_t>(std::min<std::int64_t>(options.steps, 1 << 20)));
    std::size_t nextAction = 0;
    for (std::int64_t step = 1; step <= options.steps; ++step) {
        bool acted = false;
        // Steps count from 1, so beforeStep must be at least 1; an action that never matches would
        // hold back those after it. Actions set beyond the last step are not run. With actions
        // before steps 3, 3 and 5, step 3 takes two and step 5 the last.
        while (nextAction < actions.size() && actions[nextAction].beforeStep == step) {
            movement->action(object.record(), actions[nextAction].code,
                             actions[nextAction].parameter);
            acted = true;
            ++nextAction;
        }
        StepRecord row;
        row.step = step;
        // Move comes before the position and the queries, so the row shows the state after this
        // step.
        row.moving = movement->move(object.record());
        row.x = object.x();
        row.y = object.y();
        // The module answers these queries through the same action entry that carries out
        // scheduled actions.
        row.radius = movement->action(object.record(), act::GetRadius, 0);
        row.spiralVelocity = movement->action(object.record(), act::GetSpiralVelocity, 0);
        row.angularVelocity = movement->action(object.record(), act::GetAngularVelocity, 0);
        row.actionBefore = acted;
        steps.push_back(row);
    }
    // Released here because object was declared after movement and would otherwise be destroyed
    // before it.
    movement.reset();

    // A dash sends the CSV to standard output. It then stays off the file list, and the summary is
    // left out so that the output holds nothing but CSV.
    const bool csvToStandardOutput = options.csvFile == "-";
    if (!options.csvFile.empty() && !csvToStandardOutput) {
        outputs.push_back({options.csvFile, csvText(steps)});
    }
    if (!options.svgFile.empty()) {
        outputs.push_back({options.svgFile, drawSvg(settings, steps)});
    }
    writeOutputs(outputs);
    if (csvToStandardOutput) {
        std::fputs(csvText(steps).c_str(), stdout);
    } else {
        // The sum is a count of moving steps as long as Move answers 0 or 1.
        std::int64_t moved = 0;
        for (const StepRecord& step : steps) {
            moved += step.moving;
        }
        std::printf("ran %lld steps, moving in %lld; last position (%d, %d)\n",
                    static_cast<long long>(steps.size()), static_cast<long long>(moved), object.x(),
                    object.y());
        for (const Output& output : outputs) {
            std::printf("wrote %s\n", output.path.c_str());
        }
    }
    std::fflush(stdout);
    return 0;
}

} // namespace commands
