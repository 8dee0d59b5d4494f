// `mvxhost info`: the module's identity, its property sheet, the record and the author's units.
#include "info/info_command.h"

#include "contract/property_table.h"
#include "contract/resources.h"
#include "info/band_edge.h"
#include "info/info_options.h"
#include "info/probed_record_layout.h"
#include "info/record_layout.h"
#include "platform/loaded_module.h"
#include "platform/version_block.h"
#include "scenario/action_code.h"
#include "scenario/band_edge.h"
#include "scenario/completion.h"
#include "scenario/control.h"
#include "scenario/event.h"
#include "scenario/formation.h"
#include "scenario/limits.h"
#include "scenario/setting.h"
#include "scenario/typed_text.h"
#include "scenario/unit_text.h"
#include "session/control_operation.h"
#include "session/early_session.h"
#include "session/formation_options.h"
#include "session/movement_session.h"
#include "session/setting_changes.h"
#include "session/setting_warnings.h"
#include "session/sheet_settings.h"
#include "session/sheet_view.h"
#include "session/stored_record_file.h"
#include "text/hex_text.h"
#include "text/text_format.h"
#include "units/frames.h"
#include "units/wanted_spiral.h"
#include "units/wanted_turn.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace orvant::mvxhost::info {
namespace {

namespace props = contract::props;

// The lowest byte comes first, so 0x44434241 reads "ABCD". Bytes outside 0x20 to 0x7E become '?',
// which keeps the text printable and exactly four characters long.
std::string FourCharacters(std::uint32_t identifier) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>(identifier >> (8 * i));
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

std::string DottedVersion(std::uint32_t high, std::uint32_t low) {
    return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." +
           std::to_string(low >> 16) + "." + std::to_string(low & 0xFFFF);
}

// The colour depth of the icon group's first image, as the resource declares it.
int IconGroupDepth(platform::ModuleHandle module) {
    const platform::ResourceBytes group =
        platform::FindModuleResource(module, platform::ResourceGroupIcon, contract::IconGroupId);
    // An icon group is a 6-byte header followed by 14-byte entries. Without one whole entry the
    // depth cannot be read, and the 0 returned here makes PrintCatalogue fall back to the loaded
    // icon's own depth.
    if (group.data == nullptr || group.size < 6 + 14) {
        return 0;
    }
    // The bit count is a little-endian word at offset 6 of the first entry, bytes 12 and 13 of the
    // group: 0x08 then 0x00 gives 8. The shift binds tighter than the '|', so it moves the second
    // byte alone.
    return group.data[6 + 6] | group.data[6 + 7] << 8;
}

void PrintCatalogue(std::string& out, const session::MovementSession& session) {
    const module_calls::Module& module = session.Module();
    out += Format("Catalogue\n");
    out += Format("  movements: %d\n", static_cast<int>(module.GetNumberOfMvts()));
    out += Format("  name: \"%s\"\n", session.MovementName().c_str());
    out += Format("  identifier: %s \"%s\"\n", Hex(session.MovementId(), 8).c_str(),
                  FourCharacters(session.MovementId()).c_str());
    platform::IconFacts icon;
    // The icon is the last thing in this section, so returning early here drops no other line. The
    // movement asked for is number 0, the first, whatever count was printed above.
    if (!platform::DescribeIcon(module.GetMvtIcon(0), icon)) {
        out += Format("  icon: none\n");
        return;
    }
    const int depth = IconGroupDepth(module.Handle());
    // The depth declared in the resource wins over the one found on the loaded icon, which is
    // shown only when the group gave 0.
    out += Format("  icon: %d x %d, %d bits per pixel\n", icon.width, icon.height,
                  depth != 0 ? depth : icon.bitsPerPixel);
}

void PrintVersionBlock(std::string& out, const session::MovementSession& session) {
    out += Format("Version block\n");
    platform::VersionBlock block;
    // A refused read becomes a line of the report instead of ending the command, so a module whose
    // version block cannot be read still gets its property sheet, record and codes.
    if (const Refusal refused = block.Read(session.Module().Handle(), session.Module().Path())) {
        out += Format("  none: %s\n", refused->what());
        return;
    }
    const platform::FixedFileInfo& fixed = block.Fixed();
    out += Format("  file version: %s\n",
                  DottedVersion(fixed.fileVersionMs, fixed.fileVersionLs).c_str());
    out += Format("  product version: %s\n",
                  DottedVersion(fixed.productVersionMs, fixed.productVersionLs).c_str());
    // The words are added only when the flags equal the special-build value exactly. With another
    // flag set beside it, the hex number stands alone; the operating system and file type below
    // are compared in the same way.
    out += Format("  file flags: %s%s of mask %s\n", Hex(fixed.fileFlags, 2).c_str(),
                  fixed.fileFlags == platform::FileFlagSpecialBuild ? " (special build)" : "",
                  Hex(fixed.fileFlagsMask, 2).c_str());
    out += Format("  operating system: %s%s\n", Hex(fixed.fileOs, 5).c_str(),
                  fixed.fileOs == platform::FileOsNtWindows32 ? " (NT, Windows32)" : "");
    out += Format("  file type: %u%s, subtype %u\n", static_cast<unsigned>(fixed.fileType),
                  fixed.fileType == platform::FileTypeDll ? " (DLL)" : "",
                  static_cast<unsigned>(fixed.fileSubtype));
    // The date is one 64-bit number in two halves, and it counts as absent only when both are 0.
    if (fixed.fileDateMs == 0 && fixed.fileDateLs == 0) {
        out += Format("  file date: none\n");
    } else {
        // The low half is padded to eight digits because it continues the high half's digits:
        // 0xABCD must be appended as 0000ABCD, or the two halves would read as a shorter,
        // different number.
        out += Format("  file date: %s%08X\n", Hex(fixed.fileDateMs, 8).c_str(),
                      static_cast<unsigned>(fixed.fileDateLs));
    }
    const std::uint32_t translation = block.Translation();
    char name[16];
    if (translation != 0) {
        // A string block is named by language and then code page, four hex digits each, while the
        // translation holds the language in its low half: 0x04B00409 gives "040904b0". The eight
        // digits and the terminator fit in the 16 bytes of name.
        std::snprintf(name, sizeof name, "%04x%04x", translation & 0xFFFF, translation >> 16);
        out += Format("  translation: language %s, code page %s\n",
                      Hex(translation & 0xFFFF, 4).c_str(), Hex(translation >> 16, 4).c_str());
    } else {
        // Without a translation the strings are still looked up, under the contract's usual block
        // name, so name is filled on both branches before the loop below uses it.
        std::snprintf(name, sizeof name, "%s", contract::VersionStringBlock);
        out += Format("  translation: none\n");
    }
    out += Format("  strings \"%s\":\n", name);
    for (const contract::VersionString& entry : contract::VersionStrings) {
        std::string value;
        // A missing string is reported under its key and the loop goes on, so the output has a
        // line for each expected key.
        if (block.Text(name, entry.key, value)) {
            out += Format("    %s: \"%s\"\n", entry.key, value.c_str());
        } else {
            out += Format("    %s: missing\n", entry.key);
        }
    }
}

// RunCircularInfo hands this to PrintPropertySheet as nameOf. The empty string for a property
// without a setting makes the sheet leave out the [--set] hint.
std::string SettingName(std::uint32_t propId) {
    const scenario::Setting* setting = scenario::FindSettingByProperty(propId);
    return setting != nullptr ? setting->name : "";
}

std::string RowKind(const session::SheetRow& row) {
    switch (row.type) {
    case props::TypeCheckBox:
        return "check box";
    case props::TypeNumber:
        // A range is shown only when the row has one; minimum and maximum are not looked at
        // otherwise.
        return row.hasRange
                   ? "number, " + std::to_string(row.minimum) + " to " + std::to_string(row.maximum)
                   : "number";
    case props::TypeList: {
        std::string kind = "list";
        // Items are numbered from 0 in list order, so the items "Stop" and "Reset" give "list: 0
        // Stop, 1 Reset".
        for (std::size_t i = 0; i < row.listItems.size(); ++i) {
            kind += (i == 0 ? ": " : ", ") + std::to_string(i) + " " + row.listItems[i];
        }
        return kind;
    }
    case props::TypeText:
        return "text, read-only";
    // A type not known here is shown by its raw numbers, so the row still appears. Folder rows do
    // not get this far, as PrintPropertySheet handles them before asking for a kind.
    default:
        return "type " + std::to_string(row.type) + ", options " + std::to_string(row.options);
    }
}

// When the spiral first leaves its band, as the module runs it.
std::string BandEdgeMeaning(const session::MovementSession& session, double framesPerSecond) {
    const scenario::BandSettings settings = BandSettings(session);
    // This makes a runtime movement and steps it up to MaxSteps times, so it is much more work
    // than reading a row; VelocityMeaning asks for it on the Spiral Velocity row alone.
    const scenario::BandEdge edge = FindBandEdge(session, settings, scenario::MaxSteps);
    const std::string item =
        scenario::IsCompletion(settings.onCompletion)
            ? session.Text(props::CompletionListWords[1 + settings.onCompletion])
            : std::string();
    return scenario::BandEdgeText(edge, settings, framesPerSecond, item);
}

// What a velocity's number means, below its row: per step, per turn, in seconds.
std::vector<std::string> VelocityMeaning(const session::MovementSession& session,
                                         std::uint32_t propId, double framesPerSecond) {
    // The angular velocity is read for both rows, since the spiral's meaning takes it as well:
    // changing one velocity can alter the text under the other.
    const std::int32_t angular = session.Setting(props::PropAngularVelocity);
    if (propId == props::PropAngularVelocity) {
        return {scenario::AngularVelocityMeaning(angular, framesPerSecond)};
    }
    if (propId == props::PropSpiralVelocity) {
        std::vector<std::string> lines = {scenario::SpiralVelocityMeaning(
            session.Setting(props::PropSpiralVelocity), angular, framesPerSecond)};
        const std::string edge = BandEdgeMeaning(session, framesPerSecond);
        // The edge's text can be empty, and then no blank line is put under the row.
        if (!edge.empty()) {
            lines.push_back(edge);
        }
        return lines;
    }
    return {};
}

// Where the sheet's values come from: the defaults, a record, --set changes.
std::string ValuesFrom(const std::string& recordPath, bool hasRecordHex,
                       const std::vector<std::string>& changeTexts) {
    std::string text;
    if (!recordPath.empty()) {
        text += ", values from record " + recordPath;
    } else if (hasRecordHex) {
        text += ", values from the record of --record-hex";
    }
    // The result continues the sheet's heading, so it is empty or begins with a comma. Record
    // r.bin with changes A=1 and B=2 gives ", values from record r.bin and --set A=1 B=2"; without
    // a record it is ", values from --set A=1 B=2".
    const bool fromRecord = !recordPath.empty() || hasRecordHex;
    for (std::size_t i = 0; i < changeTexts.size(); ++i) {
        text +=
            (i == 0 ? (fromRecord ? " and --set " : ", values from --set ") : " ") + changeTexts[i];
    }
    return text;
}

// The sheet's rows with their values; `nameOf` gives the --set word of a row's property ("" for
// none), and `circular` the velocities' meanings below their rows.
void PrintPropertySheet(std::string& out, const session::MovementSession& session,
                        const std::string& valuesFrom,
                        const std::function<std::string(std::uint32_t)>& nameOf, bool circular,
                        double framesPerSecond) {
    // The rows show the session as it stands now, so the record and the changes must have been
    // applied before this call.
    const std::vector<session::SheetRow> rows = session::ReadPropertySheet(session);
    out += Format("Property sheet (%u rows)%s\n", static_cast<unsigned>(rows.size()),
                  valuesFrom.c_str());
    for (const session::SheetRow& row : rows) {
        // A folder is a heading over the rows that follow: it has no value, kind or --set word to
        // print, so the rest of the loop is skipped.
        if (row.type == props::TypeFolder) {
            out += Format("  %s\n", row.name.c_str());
            if (!row.description.empty()) {
                out += Format("      %s\n", row.description.c_str());
            }
            continue;
        }
        out += Format("    %s: %s (%s)", row.name.c_str(), row.value.c_str(), RowKind(row).c_str());
        const std::string name = nameOf(row.propId);
        if (!name.empty()) {
            out += Format(" [--set %s]", name.c_str());
        }
        out += Format("\n");
        if (!row.description.empty()) {
            out += Format("        %s\n", row.description.c_str());
        }
        // VelocityMeaning compares and reads settings by the circular movement's property
        // identifiers. In another movement the same numbers may belong to other properties, so it
        // must not be reached for one.
        if (!circular) {
            continue;
        }
        for (const std::string& meaning : VelocityMeaning(session, row.propId, framesPerSecond)) {
            out += Format("        %s\n", meaning.c_str());
        }
    }
}

void PrintFrames(std::string& out, const InfoOptions& options) {
    const double frames = options.framesPerSecond;
    out += Format("Frames\n"
                  "  %s; the times here are at %s (--fps N to change)\n",
                  units::StepsAreFrames(), units::FramesPerSecondText(frames).c_str());
    // 0 can stand for "not asked" because ParseTurnSeconds refuses a typed 0.
    if (options.wantedTurnSeconds != 0) {
        // The sign carries only the direction, so it is split off here: -2.5 becomes 2.5 seconds
        // clockwise, and 2 stays 2 seconds anticlockwise.
        const double seconds = std::fabs(options.wantedTurnSeconds);
        const units::Direction direction = options.wantedTurnSeconds < 0
                                               ? units::Direction::Clockwise
                                               : units::Direction::Anticlockwise;
        const units::WantedTurn wanted = units::WantTurnSeconds(seconds, direction, frames);
        out += Format("  Angular Velocity for --want-turn: %s\n",
                      units::WantedTurnText(wanted, seconds, direction, frames).c_str());
    }
    if (options.wantsSpiral) {
        const units::WantedSpiral wanted = units::WantSpiral(
            options.wantedSpiralFrom, options.wantedSpiralTo, options.wantedSpiralSeconds, frames);
        out +=
            Format("  Spiral Velocity for --want-spiral: %s\n",
                   units::WantedSpiralText(wanted, options.wantedSpiralFrom, options.wantedSpiralTo,
                                           options.wantedSpiralSeconds, frames)
                       .c_str());
        // The text above is printed either way, but options to copy are offered only when a spiral
        // was found, as the numbers are of use only then.
        if (wanted.possible) {
            // The four values belong together: the spiral velocity fits this starting radius and
            // these limits, so the line sets them all. They are printed in this order.
            const std::pair<std::uint32_t, std::int32_t> values[] = {
                {props::PropRadius, wanted.radius},
                {props::PropMinSpiralRadius, wanted.minimum},
                {props::PropMaxSpiralRadius, wanted.maximum},
                {props::PropSpiralVelocity, wanted.faster}};
            std::string line = "  to run it:";
            for (const auto& [propId, value] : values) {
                // Each property listed above must have an entry in the settings table, since the
                // pointer found is used directly for its name.
                line += std::string(" --set ") + scenario::FindSettingByProperty(propId)->name +
                        "=" + std::to_string(value);
            }
            out += line + "\n";
        }
    }
}

void PrintDirections(std::string& out) {
    out += "Directions\n"
           "  x grows to the right and y downwards, as on the game screen; units are pixels\n"
           "  angle 0 points right from the centre (growing x); angles are in degrees\n"
           "  a positive angular velocity turns anticlockwise on screen (from 0 towards 90,\n"
           "  above the centre), a negative one clockwise\n";
}

std::string CodeRule(const scenario::action::Code& code) {
    namespace action = scenario::action;
    switch (code.rule) {
    case action::Rule::Any:
        // This code gets a longer text than the others under the same rule, because its value has
        // a second effect that the rule alone does not tell.
        return code.code == action::SetAngularVelocity
                   ? "any value is taken; it is also the object's speed"
                   : "any value is taken";
    case action::Rule::NegativeIsZero:
        return "a negative value is taken as 0";
    case action::Rule::CompletionOnly:
        return "a completion action, 0 to 3 (stop, reset, reverse-spiral, reverse-movement); "
               "any other value is refused and changes nothing";
    case action::Rule::Truncated:
        return "truncated toward zero";
    case action::Rule::Exact:
        return "exactly as held";
    }
    // Each rule named above returns from inside the switch; this line serves only a value outside
    // them and gives an empty text.
    return "";
}

void PrintActionCodes(std::string& out) {
    namespace action = scenario::action;
    out += "Action codes (run --action NAME:PARAM@STEP or CODE:PARAM@STEP; a getter takes "
           "NAME@STEP or CODE@STEP)\n";
    for (const action::Code& code : action::Codes) {
        std::string line;
        // A getter is described by what it returns, any other code by its parameter, its rule and
        // the getter that reads the value back.
        if (code.getter) {
            line = "returns " + scenario::UnitName(code.unit) + ", " + CodeRule(code) +
                   "; its parameter is ignored";
        } else {
            // For a completion action the rule's text already says what the parameter is, so
            // naming a unit as well would say it twice.
            line = code.unit == action::Unit::Completion
                       ? "parameter: " + CodeRule(code)
                       : "parameter in " + scenario::UnitName(code.unit) + ": " + CodeRule(code);
            // readBack is looked up as a code of its own; when the table has no such code, the
            // line says that nothing reads the value back.
            const action::Code* getter = action::Find(code.readBack);
            line += getter != nullptr ? Format("; %s reads it back", getter->name)
                                      : std::string("; no code reads it back");
            line += "; returns 0";
        }
        out += Format("  %d %-19s %s\n", static_cast<int>(code.code), code.name, line.c_str());
    }
    out += Format("  any other code returns 0 and changes nothing\n"
                  "  no code reads back whether the movement is stopped\n");
}

// The game's own operations on a running object, in the form run --action takes them.
void PrintControls(std::string& out) {
    out += "Controls of the host (run --action FORM, with STEP from 1, before that step's Move)\n";
    for (const scenario::ControlWord& control : scenario::Controls) {
        out += Format("  %-22s %s\n", scenario::ControlForm(control).c_str(), control.meaning);
    }
}

// Each object of a formation: its own definition, made from the settings above and then its own.
void PrintFormation(std::string& out, const session::MovementSession& session,
                    const scenario::Formation& formation) {
    // The record is saved after the --set changes were applied, so the objects start from the
    // settings shown in the sheet. It is copied from a string to bytes, the form ObjectLines
    // takes.
    const std::string saved = session::SavedRecord(session);
    const std::vector<std::uint8_t> shared(saved.begin(), saved.end());
    out += Format("\nFormation: %u objects, each with its own definition (stored record) and "
                  "runtime movement; the host moves each once per frame, in object order\n",
                  static_cast<unsigned>(formation.objects));
    for (const std::string& spread :
         {scenario::AngleSpreadText(formation), scenario::RadiusSpreadText(formation)}) {
        // A spread with nothing to tell gives an empty text, which is skipped so that no blank
        // line is printed.
        if (!spread.empty()) {
            out += "  " + spread + "\n";
        }
    }
    for (const std::string& line : session::ObjectLines(session, shared, formation)) {
        out += "  " + line + "\n";
    }
}

// The circular movement's info: its settings, units, band, record and codes by name.
int RunCircularInfo(const InfoOptions& options, const session::MovementSession& session) {
    // The record goes in before the changes, so a --set overrides the record's value; in the other
    // order loading the record would undo it. The parser has already refused both record options
    // together.
    if (!options.recordPath.empty()) {
        session::LoadRecordFile(session, options.recordPath);
    } else if (options.hasRecordHex) {
        session::LoadRecordBytes(session, options.recordHex, "--record-hex");
    }
    session::ApplyChanges(session, options.changes);
    const double frames = options.framesPerSecond;
    // The report is gathered in one string and written at the end, so a failure thrown on the way
    // leaves standard output empty instead of half filled.
    std::string out = Format("mvxhost info %s\n", options.modulePath.c_str());
    PrintCatalogue(out, session);
    PrintVersionBlock(out, session);
    PrintPropertySheet(out, session,
                       ValuesFrom(options.recordPath, options.hasRecordHex, options.changeTexts),
                       SettingName, true, frames);
    PrintFrames(out, options);
    PrintDirections(out);
    // The layout is made from a freshly saved record, so its bytes include the changes applied
    // above.
    out += RecordLayout(session::SavedRecord(session));
    PrintActionCodes(out);
    PrintControls(out);
    // The warnings are worked out before the fault check, which therefore covers the module calls
    // made for them, but they are printed only after the report.
    const std::vector<std::string> warnings = session::SettingWarnings(session, frames);
    if (!options.formation.IsSingle()) {
        PrintFormation(out, session, options.formation);
    }
    session.RequireNoFaults();
    std::fputs(out.c_str(), stdout);
    // Flushing here puts the report ahead of the warnings when both streams go to the same
    // terminal.
    std::fflush(stdout);
    for (const std::string& warning : warnings) {
        std::fprintf(stderr, "mvxhost: warning: %s\n", warning.c_str());
    }
    return 0;
}

// Any other movement's info, as its own sheet and record tell it.
int RunAnyMovementInfo(const AnyInfoOptions& options, const session::MovementSession& session) {
    if (!options.recordPath.empty()) {
        session::LoadRecordFile(session, options.recordPath);
    } else if (options.hasRecordHex) {
        session::LoadRecordBytes(session, options.recordHex, "--record-hex");
    }
    session::ApplySheetChanges(session, options.changes);
    // The sheet is read again after the changes. RunInfo's earlier reading served to parse the
    // options and still holds the old values, while the layout and warnings below need the new
    // ones.
    const std::vector<session::SheetSetting> settings =
        session::SheetSettings(session::ReadPropertySheet(session));
    // Names come from this movement's own sheet, not the circular settings table. A property
    // without a setting gives "", which PrintPropertySheet takes as no --set word.
    const auto nameOf = [&](std::uint32_t propId) {
        for (const session::SheetSetting& setting : settings) {
            if (setting.row.propId == propId) {
                return setting.name;
            }
        }
        return std::string();
    };
    std::string out = Format("mvxhost info %s\n", options.modulePath.c_str());
    PrintCatalogue(out, session);
    PrintVersionBlock(out, session);
    PrintPropertySheet(out, session,
                       ValuesFrom(options.recordPath, options.hasRecordHex, options.changeTexts),
                       nameOf, false, options.framesPerSecond);
    out += Format("Frames\n"
                  "  %s; the times here are at %s (--fps N to change)\n",
                  units::StepsAreFrames(),
                  units::FramesPerSecondText(options.framesPerSecond).c_str());
    // Only the axes are told here; the lines on angles and turning in PrintDirections apply to the
    // circular movement.
    out += "Directions\n"
           "  x grows to the right and y downwards, as on the game screen; units are pixels\n";
    out += ProbedRecordLayout(session, settings);
    out += Format("Action codes\n"
                  "  the catalogue offers %s, not the circular movement: mvxhost knows no names\n"
                  "  for its codes, no band, no spiral and no turn; run --action CODE:PARAM@STEP\n"
                  "  (CODE@STEP for a getter) sends any code and tells what Action returned\n",
                  scenario::Quoted(session.MovementName()).c_str());
    out += "Controls of the host (run --action FORM, with STEP from 1, before that step's Move)\n";
    for (const scenario::ControlWord& control : scenario::Controls) {
        // Reset is left out before ControlOperation is asked, as it is not among the operations
        // that other movements share; the closing note tells the reader so.
        if (control.control != scenario::Control::Reset) {
            const contract::Operation& operation = session::ControlOperation(control.control);
            out +=
                Format("  %-22s calls the runtime movement's %s (position %d)\n",
                       scenario::ControlForm(control).c_str(), operation.name, operation.position);
        }
    }
    out += "  (reset is the circular movement's own operation, which no other movement need "
           "have)\n";
    session.RequireNoFaults();
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    // These warnings are made from the settings already read above, not from the session, so they
    // can wait until after the fault check.
    for (const std::string& warning : session::SheetWarnings(settings)) {
        std::fprintf(stderr, "mvxhost: warning: %s\n", warning.c_str());
    }
    return 0;
}

} // namespace

int RunInfo(const std::vector<std::string>& args) {
    // The module is opened before the options are fully parsed, because the movement it offers
    // decides which options and setting names are valid. It must outlive both calls below, which
    // work on a reference to its session.
    const session::EarlySession early(args);
    if (early.ReadsCircularWords()) {
        const InfoOptions options = ParseInfoOptions(args);
        return RunCircularInfo(options, early.Session());
    }
    const session::MovementSession& session = early.Session();
    return RunAnyMovementInfo(
        ParseAnyInfoOptions(args, session::SheetSettings(session::ReadPropertySheet(session)),
                            session),
        session);
}

} // namespace orvant::mvxhost::info
