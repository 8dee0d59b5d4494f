// A scenario written back as a page's query, an event list and an mvxhost command.
#include "scenario/scenario_format.h"

#include "scenario/frame_rate.h"
#include "scenario/limits.h"
#include "scenario/query_text.h"
#include "scenario/record_text.h"
#include "scenario/setting_text.h"

#include <utility>

namespace scenario {
namespace {

// Writes a scenario back as text that can be read again: a query, an event list or a command line.
// FormatQuery and FormatCommandLine make the same choice first, the whole record if NeedsRecord
// finds a setting that text cannot express, else only the settings that differ from their
// defaults. Formation, steps, frame rate and events follow in that order. The query gathers its
// parts as name and value pairs and encodes the values at the end, while the command appends its
// options directly.
struct Written {
    std::string name;
    std::string value;
};

// The settings that differ from their defaults, in the order of Settings.
std::vector<Written> ChangedSettings(const DefinitionValues& definition) {
    std::vector<Written> changed;
    for (std::size_t i = 0; i < SettingCount; ++i) {
        const Setting& setting = Settings[i];
        // Settings and definition.bits run in parallel: index i must mean the same setting in
        // both.
        const std::uint32_t bits = definition.bits[i];
        if (bits != static_cast<std::uint32_t>(setting.defaultValue)) {
            changed.push_back(Written{setting.name, FormatSettingValue(setting, bits)});
        }
    }
    return changed;
}

// The formation's own parts, as a link writes them: key, value.
std::vector<Written> FormationParts(const Formation& formation) {
    std::vector<Written> parts;
    // One object is what a reader assumes when the key is absent, so it is left out; a default
    // formation gives no parts at all.
    if (formation.objects != 1) {
        parts.push_back(Written{"objects", std::to_string(formation.objects)});
    }
    if (formation.angles.given) {
        parts.push_back(Written{"spread", FormatSpread(formation.angles)});
    }
    if (formation.radii.given) {
        parts.push_back(Written{"spreadRadius", FormatSpread(formation.radii)});
    }
    for (const ObjectChange& change : formation.changes) {
        // Each change must point to a setting, as it is dereferenced without a test. A change of
        // radius for object 2 gets the key 2.radius.
        const Setting& setting = *change.change.setting;
        parts.push_back(Written{std::to_string(change.object) + "." + setting.name,
                                FormatSettingValue(setting, change.change.bits)});
    }
    return parts;
}

} // namespace

bool NeedsRecord(const DefinitionValues& definition) {
    for (std::size_t i = 0; i < SettingCount; ++i) {
        // One such setting is enough, because the record then replaces the whole list of settings.
        if (!CanSaySetting(Settings[i], definition.bits[i])) {
            return true;
        }
    }
    return false;
}

std::string FormatEventList(const std::vector<Event>& events) {
    std::string text;
    for (const Event& event : events) {
        // The comma is what ParseEventList splits at; no events give an empty text, which it reads
        // as none.
        text += (text.empty() ? "" : ",") + FormatEvent(event);
    }
    return text;
}

std::string FormatQuery(const DefinitionValues& definition, std::uint32_t steps,
                        std::uint32_t framesPerSecond, const std::vector<Event>& events,
                        const Formation& formation) {
    std::vector<Written> parts;
    // Either the record or the settings are written, not both; the formation's parts are added in
    // both cases.
    if (NeedsRecord(definition)) {
        parts.push_back(Written{"record", FormatRecordHex(definition.record)});
    } else {
        parts = ChangedSettings(definition);
    }
    for (Written& part : FormationParts(formation)) {
        parts.push_back(std::move(part));
    }
    // Left out at the default, which ParseQuery fills in again. Otherwise it is written as a count
    // and not a time, so the frame rate does not alter it.
    if (steps != DefaultSteps) {
        parts.push_back(Written{"steps", std::to_string(steps)});
    }
    if (framesPerSecond != DefaultFramesPerSecond) {
        parts.push_back(Written{"fps", std::to_string(framesPerSecond)});
    }
    if (!events.empty()) {
        parts.push_back(Written{"actions", FormatEventList(events)});
    }
    std::string query;
    for (const Written& part : parts) {
        // Only values are encoded. A radius of 120 with 300 steps, both unlike their defaults,
        // gives radius=120&steps=300.
        query += (query.empty() ? "" : "&") + part.name + "=" + PercentEncoded(part.value);
    }
    return query;
}

std::string FormatCommandLine(const DefinitionValues& definition, std::uint32_t steps,
                              std::uint32_t framesPerSecond, const std::vector<Event>& events,
                              CommandPrompt prompt, const Formation& formation) {
    // Every word is built from the vocabulary and numbers: nothing typed reaches the command.
    std::string line = prompt == CommandPrompt::Wine ? "wine mvxhost.exe" : "mvxhost";
    line += " run orvant-circular.mvx";
    if (NeedsRecord(definition)) {
        line += " --record-hex " + FormatRecordHex(definition.record);
    } else {
        for (const Written& setting : ChangedSettings(definition)) {
            line += " --set " + setting.name + "=" + setting.value;
        }
    }
    if (formation.objects != 1) {
        line += " --objects " + std::to_string(formation.objects);
    }
    if (formation.angles.given) {
        line += " --spread " + FormatSpread(formation.angles);
    }
    if (formation.radii.given) {
        line += " --spread-radius " + FormatSpread(formation.radii);
    }
    for (const ObjectChange& change : formation.changes) {
        const Setting& setting = *change.change.setting;
        // The command puts a colon between object and setting, 2:radius, where a link has a dot.
        line += " --set " + std::to_string(change.object) + ":" + setting.name + "=" +
                FormatSettingValue(setting, change.change.bits);
    }
    // Written even at the default, unlike in the query.
    line += " --steps " + std::to_string(steps);
    if (framesPerSecond != DefaultFramesPerSecond) {
        line += " --fps " + std::to_string(framesPerSecond);
    }
    // Each event gets its own --action, in the order given, instead of one list joined by commas.
    for (const Event& event : events) {
        line += " --action " + FormatEvent(event);
    }
    // FormatScenarioFile cuts exactly this ending to put --scenario before it, so a change here
    // needs the same change to its CsvTail.
    return line + " --csv circular.csv";
}

} // namespace scenario
