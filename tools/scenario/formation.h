#pragma once

// Several objects of one movement, as the host holds them: each object has its own definition
// (its own stored record) and its own runtime movement, and the host steps them once per step
// in object order. By default every object takes the scenario's settings; a spread gives each
// its own Starting Angle or radius, and a per-object setting changes one object alone, after
// the spread.
//
// The forms, the same wherever a scenario is written:
//   command line   --objects 8  --spread 0:360  --spread-radius 40:80  --set 3:radius=120
//   link           objects=8  &spread=0:360  &spreadRadius=40:80  &3.radius=120
//   events         stop@50#3 for the third object; stop@50 or stop@50#all for every object

#include "scenario/event.h"
#include "scenario/parsed.h"
#include "scenario/setting_text.h"
#include "units/spread.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scenario {

inline constexpr std::uint32_t MaxObjects = 64;

// From A to B, whole numbers, as --spread A:B and spread=A:B write it.
struct SpreadRange {
    bool given = false;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// One object's own setting, applied after the scenario's settings and the spreads.
struct ObjectChange {
    std::uint32_t object = 1; // from 1
    SettingChange change;
};

struct Formation {
    std::uint32_t objects = 1;
    SpreadRange angles; // Starting Angles: round the circle (a span of 360) or over an arc
    SpreadRange radii;  // radii from A to B, both ends taken
    std::vector<ObjectChange> changes; // in the order given

    bool IsSingle() const {
        return objects == 1 && !angles.given && !radii.given && changes.empty();
    }
};

// 1 to MaxObjects.
Parsed<std::uint32_t> ParseObjectCount(const std::string& text);

// Starting Angles from A towards B: A from 0 to 359, a span of 1 to 360 degrees either way
// (0:360 is a whole turn; 90:0 runs clockwise from 90 to 0).
Parsed<SpreadRange> ParseAngleSpread(const std::string& text);

// Radii from A to B, each within the radius setting's range, not both the same.
Parsed<SpreadRange> ParseRadiusSpread(const std::string& text);

// N:NAME=VALUE as --set takes it for object N alone; the object is checked against the count
// by CheckFormation.
Parsed<ObjectChange> ParseObjectChange(const std::string& text);

// NAME=VALUE as a link writes object N's own setting under the key N.NAME; `isObjectKey` says
// whether the key had that shape at all.
Parsed<ObjectChange> ParseObjectKey(const std::string& key, const std::string& value,
                                    bool& isObjectKey);

// "" when every per-object setting and every event's target names an object of the formation,
// else what is wrong with the first that does not.
std::string CheckFormation(const Formation& formation, const std::vector<Event>& events);

// Object `object`'s own settings (from 1), in order: the spreads' values, then its changes.
std::vector<SettingChange> ObjectSettings(const Formation& formation, std::uint32_t object);

// The events done to one object, in the order given: those for every object and its own.
std::vector<Event> ObjectEvents(const std::vector<Event>& events, std::uint32_t object);

// The spread of Starting Angles the formation gives, said for the author: "8 objects round the
// circle from 0: 0, 45, 90, ...; gaps of 45 degrees" ("" without one).
std::string AngleSpreadText(const Formation& formation);
std::string RadiusSpreadText(const Formation& formation);

units::Spread AngleSpreadOf(const Formation& formation);
units::Spread RadiusSpreadOf(const Formation& formation);

// One object's settings said for the author beside object 1's (`first`), by the settings'
// order: "startAngle 45; radius 60 (object 1: 50)": its Starting Angle, then each setting that
// differs from object 1's.
std::string ObjectSettingsText(const std::uint32_t (&own)[SettingCount],
                               const std::uint32_t (&first)[SettingCount]);

// "A:B", as read.
std::string FormatSpread(const SpreadRange& range);

} // namespace scenario
