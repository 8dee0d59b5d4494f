// The formation's forms read and checked, and each object's own settings and events.
#include "scenario/formation.h"

#include "scenario/number_text.h"
#include "scenario/setting_text.h"
#include "scenario/typed_text.h"

#include <cstdlib>

namespace scenario {
namespace {

// A:B, two whole numbers within the bounds given.
Parsed<SpreadRange> ParseRange(const std::string& text, std::int64_t low, std::int64_t high,
                               std::int64_t endLow, std::int64_t endHigh, const std::string& form) {
    // Exactly two parts pass, so `40` and `0:90:180` are both refused with the caller's own
    // wording of the form.
    const std::vector<std::string> parts = SplitAt(text, ':');
    if (parts.size() != 2) {
        return Refused<SpreadRange>(Quoted(text) + " is no spread: write " + form);
    }
    // Both ends are read before either is judged, and the start is judged first, so a text with
    // two bad ends is refused for its start.
    const Parsed<std::int64_t> from = ParseWhole(parts[0], low, high);
    const Parsed<std::int64_t> to = ParseWhole(parts[1], endLow, endHigh);
    if (!from.Ok()) {
        return Refused<SpreadRange>(Quoted(text) + ": the start " + from.problem);
    }
    if (!to.Ok()) {
        return Refused<SpreadRange>(Quoted(text) + ": the end " + to.problem);
    }
    SpreadRange range;
    range.given = true;
    // The casts lose nothing as long as the bounds passed in fit 32 signed bits, as those of both
    // callers do. Wider bounds would need a wider SpreadRange.
    range.from = static_cast<std::int32_t>(from.value);
    range.to = static_cast<std::int32_t>(to.value);
    return Taken(range);
}

std::string ObjectCountText(std::uint32_t objects) {
    return objects == 1 ? "1 object" : std::to_string(objects) + " objects";
}

} // namespace

Parsed<std::uint32_t> ParseObjectCount(const std::string& text) {
    const Parsed<std::int64_t> count = ParseWhole(text, 1, MaxObjects);
    if (!count.Ok()) {
        return Refused<std::uint32_t>("the number of objects " + count.problem);
    }
    return Taken(static_cast<std::uint32_t>(count.value));
}

Parsed<SpreadRange> ParseAngleSpread(const std::string& text) {
    // Only the start is held to one turn. The end may be any 32-bit number because the limit is on
    // the span, checked below: 350:370 is taken as an arc of 20 degrees across 0, and 90:0 as one
    // of -90.
    Parsed<SpreadRange> range = ParseRange(text, 0, units::DegreesPerTurn - 1, INT32_MIN, INT32_MAX,
                                           "FROM:TO in whole degrees, 0:360 for a whole turn");
    if (!range.Ok()) {
        return range;
    }
    // The subtraction is done in 64 bits, since an end near INT32_MIN less a start of 359 would
    // overflow 32.
    const std::int64_t span = static_cast<std::int64_t>(range.value.to) - range.value.from;
    if (span == 0) {
        return Refused<SpreadRange>(Quoted(text) +
                                    " spreads over an arc of 0 degrees: every object would "
                                    "stand at one angle; 0:360 is a whole turn");
    }
    // The sign of the span is its direction, so both limits are needed: 10:370 and 10:-350 span
    // exactly a turn and pass, while 0:361 is refused.
    if (span > units::DegreesPerTurn || span < -units::DegreesPerTurn) {
        return Refused<SpreadRange>(Quoted(text) + " spans " + std::to_string(std::llabs(span)) +
                                    " degrees, more than a turn (360)");
    }
    return range;
}

Parsed<SpreadRange> ParseRadiusSpread(const std::string& text) {
    Parsed<SpreadRange> range =
        ParseRange(text, 0, INT32_MAX, 0, INT32_MAX, "FROM:TO in whole pixels");
    // Ok() has to be asked first: a refused range still holds 0 and 0, which would look like two
    // equal radii and replace the real reason. A falling spread such as 80:40 is taken.
    if (range.Ok() && range.value.from == range.value.to) {
        return Refused<SpreadRange>(Quoted(text) +
                                    " spreads no radii: every object would have "
                                    "radius " +
                                    std::to_string(range.value.from) + "; set radius instead");
    }
    return range;
}

Parsed<ObjectChange> ParseObjectChange(const std::string& text) {
    const std::size_t colon = text.find(':');
    const std::size_t equals = text.find('=');
    // An equals sign before the first colon means the colon belongs to the value, as in
    // `radius=1:2`, so no object was named.
    if (colon == std::string::npos || (equals != std::string::npos && equals < colon)) {
        return Refused<ObjectChange>(Quoted(text) +
                                     " names no object: write OBJECT:NAME=VALUE, as 3:radius=120");
    }
    // The number is held only to MaxObjects here, because the formation's own count is not known
    // to this function.
    const Parsed<std::int64_t> object = ParseWhole(text.substr(0, colon), 1, MaxObjects);
    if (!object.Ok()) {
        return Refused<ObjectChange>(Quoted(text) + ": the object " + object.problem);
    }
    const Parsed<SettingChange> change = ParseSettingChange(text.substr(colon + 1));
    if (!change.Ok()) {
        return Refused<ObjectChange>(change.problem);
    }
    return Taken(ObjectChange{static_cast<std::uint32_t>(object.value), change.value});
}

Parsed<ObjectChange> ParseObjectKey(const std::string& key, const std::string& value,
                                    bool& isObjectKey) {
    const std::size_t dot = key.find('.');
    // A digit first and a dot later is enough to claim the key, so `3x.radius` counts as an
    // object's key and is then refused for its number, rather than passed over as some other key.
    // `.radius` and `a.b` are not claimed. The flag is set on every path, and a caller needs it to
    // tell "not such a key" from "such a key, but wrong", as both come back refused.
    isObjectKey = dot != std::string::npos && dot > 0 && key[0] >= '0' && key[0] <= '9';
    if (!isObjectKey) {
        return Refused<ObjectChange>(Quoted(key) + " is no object's key");
    }
    // The link's form is rewritten as the command line's, `3.radius` and `120` becoming
    // `3:radius=120`, so both go through one reader and get the same checks.
    return ParseObjectChange(key.substr(0, dot) + ":" + key.substr(dot + 1) + "=" + value);
}

std::string CheckFormation(const Formation& formation, const std::vector<Event>& events) {
    const std::string has = "the formation has " + ObjectCountText(formation.objects);
    for (const ObjectChange& change : formation.changes) {
        if (change.object > formation.objects) {
            return "a setting of object " + std::to_string(change.object) + " (" +
                   change.change.setting->name + "), but " + has;
        }
    }
    for (const Event& event : events) {
        // There is no separate case for EveryObject, so an event for every object passes only
        // while that constant does not exceed the count.
        if (event.target > formation.objects) {
            return Quoted(FormatEvent(event)) + " is for object " + std::to_string(event.target) +
                   ", but " + has;
        }
    }
    return "";
}

// The spread is worked out anew on each call from the count and the two ends, so it follows any
// change to the formation. ObjectSettings depends on the default Spread having no values when none
// was given.
units::Spread AngleSpreadOf(const Formation& formation) {
    return formation.angles.given
               ? units::SpreadAngles(formation.objects, formation.angles.from, formation.angles.to)
               : units::Spread{};
}

units::Spread RadiusSpreadOf(const Formation& formation) {
    return formation.radii.given
               ? units::SpreadValues(formation.objects, formation.radii.from, formation.radii.to)
               : units::Spread{};
}

// The order carries the meaning: applied front to back, a later entry replaces an earlier one.
// With 8 objects, a spread of 0:360 and the change `3:startAngle=10`, object 3 gets startAngle 90
// and then startAngle 10, and so ends at 10.
std::vector<SettingChange> ObjectSettings(const Formation& formation, std::uint32_t object) {
    std::vector<SettingChange> settings;
    // Objects count from 1 and the spread's values from 0. An object of 0 would wrap to a huge
    // index, which both size tests below turn away.
    const std::size_t index = object - 1;
    const units::Spread angles = AngleSpreadOf(formation);
    if (index < angles.values.size()) {
        settings.push_back(SettingChange{FindSetting("startAngle"),
                                         static_cast<std::uint32_t>(angles.values[index])});
    }
    const units::Spread radii = RadiusSpreadOf(formation);
    if (index < radii.values.size()) {
        settings.push_back(
            SettingChange{FindSetting("radius"), static_cast<std::uint32_t>(radii.values[index])});
    }
    // Changes to the same setting are not merged; each stays in the list in the order given, so
    // the last one has the final word.
    for (const ObjectChange& change : formation.changes) {
        if (change.object == object) {
            settings.push_back(change.change);
        }
    }
    return settings;
}

std::vector<Event> ObjectEvents(const std::vector<Event>& events, std::uint32_t object) {
    std::vector<Event> own;
    // A single pass keeps shared and own events in their order relative to each other, which two
    // passes joined together would lose.
    for (const Event& event : events) {
        if (event.target == EveryObject || event.target == object) {
            own.push_back(event);
        }
    }
    return own;
}

std::string AngleSpreadText(const Formation& formation) {
    if (!formation.angles.given) {
        return "";
    }
    const units::Spread spread = AngleSpreadOf(formation);
    // A full turn ends at the angle it began at, so only its start is said: 0:360 reads "round the
    // circle from 0", while 0:90 reads "over the arc from 0 to 90".
    const std::string where =
        units::IsFullTurn(formation.angles.from, formation.angles.to)
            ? " round the circle from " + std::to_string(formation.angles.from)
            : " over the arc from " + std::to_string(formation.angles.from) + " to " +
                  std::to_string(formation.angles.to);
    return ObjectCountText(formation.objects) + where + ": Starting Angles " +
           units::ValuesText(spread) + "; " + units::GapsText(spread, "degrees");
}

std::string RadiusSpreadText(const Formation& formation) {
    if (!formation.radii.given) {
        return "";
    }
    const units::Spread spread = RadiusSpreadOf(formation);
    return ObjectCountText(formation.objects) + " from radius " +
           std::to_string(formation.radii.from) + " to " + std::to_string(formation.radii.to) +
           ": radii " + units::ValuesText(spread) + "; " + units::GapsText(spread, "pixels");
}

// This does not look at `given`: a range never set is written as "0:0", which both spread parsers
// refuse, so test `given` before writing one into a link or command.
std::string FormatSpread(const SpreadRange& range) {
    return std::to_string(range.from) + ":" + std::to_string(range.to);
}

// Both arrays must follow the order of Settings, since one index picks the setting, the object's
// value and object 1's value.
std::string ObjectSettingsText(const std::uint32_t (&own)[SettingCount],
                               const std::uint32_t (&first)[SettingCount]) {
    std::string line;
    std::string differences;
    for (std::size_t i = 0; i < SettingCount; ++i) {
        const Setting& setting = Settings[i];
        // A value that the setting has no words for is shown as its bare unsigned number, so that
        // a difference is still reported.
        const auto said = [&](std::uint32_t value) {
            return CanSaySetting(setting, value) ? FormatSettingValue(setting, value)
                                                 : std::to_string(value);
        };
        // The Starting Angle is kept apart from the differences so that it leads the line wherever
        // it stands in Settings, and it is said even when it equals object 1's. Each difference
        // brings its own "; " to join on behind it.
        if (setting.propId == PropStartAngle) {
            line = std::string(setting.name) + " " + said(own[i]);
        } else if (own[i] != first[i]) {
            differences += "; " + std::string(setting.name) + " " + said(own[i]) +
                           " (object 1: " + said(first[i]) + ")";
        }
    }
    return line + differences;
}

} // namespace scenario
