// The warnings about settings the host's sheet would not offer.
#include "scenario/setting_warnings.h"

#include "scenario/setting.h"
#include "text/text_format.h"
#include "units/angular_velocity.h"

#include <cstdint>

namespace scenario {
namespace {

// Compares a definition's values with the rows of the host's property sheet and words a warning
// for each mismatch. SettingWarnings walks the rows first, then BandWarnings looks at radius, band
// limits and completion action together, and the flags word comes last, so the warnings keep that
// order. Values arrive through the SettingBits callback as signed 32 bits; KeptValue widens them
// to 64 bits so that signed and unsigned settings can be compared with the same limits.
constexpr std::uint32_t MoveAtStartFlag = 1; // bit 0 of the stored flags

// The value as the definition keeps it: the unsigned settings read as unsigned.
std::int64_t KeptValue(const SettingBits& bits, std::uint32_t propId) {
    const std::int32_t value = bits(propId);
    if (IsUnsignedProperty(propId)) {
        // The cast to unsigned comes before the widening to 64 bits, so a radius of -10 becomes
        // 4294967286 and is reported as far above its maximum, not below its minimum.
        return static_cast<std::uint32_t>(value);
    }
    return value;
}

std::string Shown(std::int64_t value, std::uint32_t propId) {
    std::string text = std::to_string(value);
    // An unsigned value above INT32_MAX may have been typed as a negative one, so both readings
    // are shown: 4294967286 - 4294967296 gives "4294967286 (the 32 bits of -10)".
    if (IsUnsignedProperty(propId) && value > INT32_MAX) {
        text += Format(" (the 32 bits of %d)", static_cast<int>(value - (1LL << 32)));
    }
    return text;
}

// What the module does with a number the sheet would not offer.
std::string NumberOutcome(const char* name, std::uint32_t propId, std::int64_t value,
                          double framesPerSecond) {
    // The start angle is an unsigned setting, so the remainder lies in 0 to 359: 730 is described
    // as the point of 10 degrees.
    if (propId == PropStartAngle) {
        return Format("the module starts at %lld degrees, the point of %lld degrees",
                      static_cast<long long>(value), static_cast<long long>(value % 360));
    }
    std::string outcome = Format("the module takes it unchanged and runs with %s %lld", name,
                                 static_cast<long long>(value));
    if (propId == PropAngularVelocity) {
        outcome +=
            " (" + units::AngularMeaning(static_cast<std::int32_t>(value), framesPerSecond) + ")";
    }
    constexpr std::int64_t PositionLimit = 32767; // the module writes positions' low 16 bits
    const bool placesFar = propId == PropCentreX || propId == PropCentreY || propId == PropRadius;
    // The value is the kept one, so a radius stored from -10 counts as 4294967286 and gets this
    // addition as well.
    if (placesFar && (value > PositionLimit || value < -PositionLimit)) {
        outcome += ", and the positions it writes keep their low 16 bits, so they wrap";
    }
    return outcome;
}

// Takes the action's name from the sheet's own list, not from the words of the command line. The
// sign is tested before the cast to size_t, which would turn -1 into a huge index; a value outside
// the list, or a sheet without that row, ends at the fallback text.
std::string CompletionName(const std::vector<SheetLimits>& rows, std::int32_t value) {
    for (const SheetLimits& row : rows) {
        if (row.propId == PropOnCompletion && value >= 0 &&
            static_cast<std::size_t>(value) < row.listItems.size()) {
            return row.listItems[static_cast<std::size_t>(value)];
        }
    }
    return "none: the radius runs on past the band";
}

void BandWarnings(std::vector<std::string>& warnings, const SettingBits& bits,
                  const std::vector<SheetLimits>& rows) {
    if (bits(PropSpiralVelocity) == 0) {
        return; // the band plays no part while the spiral is off
    }
    const std::int64_t minimum = KeptValue(bits, PropMinSpiralRadius);
    const std::int64_t maximum = KeptValue(bits, PropMaxSpiralRadius);
    const std::int64_t radius = KeptValue(bits, PropRadius);
    const std::string action = CompletionName(rows, bits(PropOnCompletion));
    // The inverted band is tested first and excludes the second warning: with minimum 500 and
    // maximum 5, a radius of 50 is also below the minimum and would otherwise be reported twice. A
    // radius equal to either limit counts as inside.
    if (minimum > maximum) {
        warnings.push_back(Format(
            "minSpiralRadius %lld is above maxSpiralRadius %lld: the host's sheet takes each "
            "on its own, but no radius lies inside such a band, so the module applies the "
            "completion action (%s) on every step the spiral runs",
            static_cast<long long>(minimum), static_cast<long long>(maximum), action.c_str()));
    } else if (radius < minimum || radius > maximum) {
        warnings.push_back(Format(
            "radius %lld lies outside the spiral band %lld to %lld: the host's sheet takes it, "
            "but the module does not bring it in, and applies the completion action (%s) at the "
            "first step that ends outside the band",
            static_cast<long long>(radius), static_cast<long long>(minimum),
            static_cast<long long>(maximum), action.c_str()));
    }
}

} // namespace

std::string FlagsNotExactlyOne(std::uint32_t flags) {
    return Format("flags are 0x%08X, not exactly 1", static_cast<unsigned>(flags));
}

std::string StartsStoppedReason(std::uint32_t flags) {
    // Zero is the plain "off" that the setting can say. Another word, such as 2, is shown in
    // hexadecimal, because moveAtStart alone could not explain it.
    if (flags == 0) {
        return "the movement starts stopped (moveAtStart off)";
    }
    return "the movement starts stopped (its " + FlagsNotExactlyOne(flags) + ")";
}

std::vector<std::string> SettingWarnings(const std::vector<SheetLimits>& rows,
                                         const SettingBits& bits, std::uint32_t flags,
                                         double framesPerSecond) {
    std::vector<std::string> warnings;
    for (const SheetLimits& row : rows) {
        const Setting* setting = FindSettingByProperty(row.propId);
        // The sheet may hold rows for properties that are no setting here; they have no author's
        // name to warn with and are skipped.
        if (setting == nullptr) {
            continue;
        }
        // Both limits are allowed values. A numeric row without a range has nothing to be compared
        // with and gives no warning.
        if (row.isNumber && row.hasRange) {
            const std::int64_t value = KeptValue(bits, row.propId);
            if (value < row.minimum || value > row.maximum) {
                warnings.push_back(Format(
                    "%s %s is outside the range the host's sheet allows for %s, %d to %d; %s",
                    setting->name, Shown(value, row.propId).c_str(), row.name.c_str(),
                    static_cast<int>(row.minimum), static_cast<int>(row.maximum),
                    NumberOutcome(setting->name, row.propId, value, framesPerSecond).c_str()));
            }
        } else if (row.isList) {
            // List values are read as signed, so a negative one is caught before the cast to
            // size_t. An empty list makes every value a mismatch.
            const std::int32_t value = bits(row.propId);
            if (value < 0 || static_cast<std::size_t>(value) >= row.listItems.size()) {
                std::string items;
                for (std::size_t i = 0; i < row.listItems.size(); ++i) {
                    // Each item is shown after its number, since the number is what the definition
                    // stores: two items A and B read "0 A, 1 B".
                    items += (i == 0 ? "" : ", ") + std::to_string(i) + " " + row.listItems[i];
                }
                warnings.push_back(Format(
                    "%s %d is none of the items the host's sheet offers for %s (%s); the module "
                    "takes it unchanged and does nothing when the spiral leaves its band, so the "
                    "radius runs on past it",
                    setting->name, static_cast<int>(value), row.name.c_str(), items.c_str()));
            }
        }
    }
    BandWarnings(warnings, bits, rows);
    // 0 and 1 are the two words the check box itself stands for. Other words are reported by bit
    // 0: 3 shows as checked and 2 as not checked, though the movement starts stopped in both
    // cases.
    if (flags != 0 && flags != MoveAtStartFlag) {
        warnings.push_back("the stored " + FlagsNotExactlyOne(flags) +
                           Format(": the host's sheet shows Move at Start %s (bit 0 alone), but "
                                  "the module starts the movement stopped",
                                  (flags & 1) != 0 ? "checked" : "not checked"));
    }
    return warnings;
}

} // namespace scenario
