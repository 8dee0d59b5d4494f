/*
 * Holds as compile-time data the expected bytes, identifiers and texts of the table the sheet
 * receives. Row stands for one raw row, with a symbolic Param where the raw row has an address,
 * and the ranges and the completion list give the contents found at that address. The name and
 * info identifiers in Rows lead to Texts. Property identifiers tie a row to its setting, and
 * settings.h and the stored record use the same ones.
 */
#pragma once
// The property table the module hands to the sheet, row by row: sixteen 24-byte rows and an
// all-zero end row, each row six little-endian words.

#include "scenario/setting.h"

#include <cstdint>

namespace orvant::mvxhost::contract::props {

inline constexpr std::uint32_t RowBytes = 24;
inline constexpr std::uint32_t PropIdOffset = 0;
inline constexpr std::uint32_t NameIdOffset = 4;
inline constexpr std::uint32_t InfoIdOffset = 8;
inline constexpr std::uint32_t TypeOffset = 12;
inline constexpr std::uint32_t OptionsOffset = 16;
inline constexpr std::uint32_t ParamOffset = 20; // pointer to the row's parameter block
inline constexpr int RowCount = 16;
// The end row starts at byte 16 * 24 = 384 and is counted here, though Rows leaves it out.
inline constexpr std::uint32_t TableBytes = (RowCount + 1) * RowBytes; // 408

// Row types and the option code each one carries.
inline constexpr std::uint32_t TypeText = 1;
inline constexpr std::uint32_t TypeList = 7;
inline constexpr std::uint32_t TypeCheckBox = 10;
inline constexpr std::uint32_t TypeNumber = 12;
inline constexpr std::uint32_t TypeFolder = 14;

inline constexpr std::uint32_t PropGeneralFolder = 0x52000;
inline constexpr std::uint32_t PropCircularFolder = 0x52001;
inline constexpr std::uint32_t PropSpiralFolder = 0x52002;
inline constexpr std::uint32_t PropAboutFolder = 0x52003;
// The ten settings' properties are named with the settings authors write.
using scenario::PropAngularVelocity;
using scenario::PropCentreX;
using scenario::PropCentreY;
using scenario::PropMaxSpiralRadius;
using scenario::PropMinSpiralRadius;
using scenario::PropMoveAtStart;
using scenario::PropOnCompletion;
using scenario::PropRadius;
using scenario::PropSpiralVelocity;
using scenario::PropStartAngle;
// Neither this nor PropVersion has an entry in Settings, so findSetting returns null for both, as
// it does for the folders.
inline constexpr std::uint32_t PropAuthor = 0x5200E;
inline constexpr std::uint32_t PropVersion = 0x5200F;

// Parameter blocks a row may point to.
enum class Param { None, AngleRange, SignedRange, SizeRange, CompletionList };

// Two signed words, minimum first. The sign matters: -16000 is stored as 0xFFFFC180, which an
// unsigned reading would take for a huge minimum.
struct Range {
    std::int32_t minimum;
    std::int32_t maximum;
};
inline constexpr Range AngleRange{0, 359};
inline constexpr Range SignedRange{-16000, 16000};
inline constexpr Range SizeRange{0, 16000};
inline constexpr std::uint32_t RangeBytes = 8;

// Leading 0, the item texts for onCompletion 0 to 3, closing 0.
inline constexpr std::uint32_t CompletionListWords[6] = {0, 1019, 1020, 1021, 1022, 0};
// Six words of four bytes, both zeros included. The text for value v is at index v + 1:
// onCompletion 2 gives word 3, which is 1021, "Reverse spiral velocity".
inline constexpr std::uint32_t CompletionListBytes = 24;

struct Row {
    std::uint32_t propId;
    std::uint32_t nameId;
    // Zero in the About folder's row; Texts has no entry 0, so a lookup must allow for that.
    std::uint32_t infoId;
    std::uint32_t type;
    // In Rows, number and list rows carry 4, the check box 1, folders and texts 0.
    std::uint32_t options;
    // Says which block the raw pointer leads to, so this word can't be compared directly with the
    // one at ParamOffset.
    Param param;
};

// The order is the table's own and differs from that of Settings and of the stored record, so
// match entries by propId, not by index. RowCount must change with the list: an extra row fails to
// compile, but a missing one leaves a zero-filled row at the end.
inline constexpr Row Rows[RowCount] = {
    {PropGeneralFolder, 2004, 2005, TypeFolder, 0, Param::None},
    {PropMoveAtStart, 1001, 1002, TypeCheckBox, 1, Param::None},
    {PropCircularFolder, 2000, 2001, TypeFolder, 0, Param::None},
    {PropAngularVelocity, 1003, 1004, TypeNumber, 4, Param::SignedRange},
    {PropRadius, 1023, 1024, TypeNumber, 4, Param::SizeRange},
    {PropCentreX, 1007, 1008, TypeNumber, 4, Param::SignedRange},
    {PropCentreY, 1009, 1010, TypeNumber, 4, Param::SignedRange},
    {PropStartAngle, 1005, 1006, TypeNumber, 4, Param::AngleRange},
    {PropSpiralFolder, 2002, 2003, TypeFolder, 0, Param::None},
    {PropSpiralVelocity, 1011, 1012, TypeNumber, 4, Param::SignedRange},
    {PropMinSpiralRadius, 1013, 1014, TypeNumber, 4, Param::SizeRange},
    {PropMaxSpiralRadius, 1015, 1016, TypeNumber, 4, Param::SizeRange},
    {PropOnCompletion, 1017, 1018, TypeList, 4, Param::CompletionList},
    {PropAboutFolder, 2006, 0, TypeFolder, 0, Param::None},
    {PropAuthor, 1100, 1101, TypeText, 0, Param::None},
    {PropVersion, 1103, 1104, TypeText, 0, Param::None},
};

// The texts the table names, loaded by the host from the module's strings.
struct Text {
    std::uint32_t id;
    const char* text; // null: the maker's own text (the author's e-mail address)
};

// The identifiers have gaps (1102, for one), so search by id. 1019 to 1022 are reached through
// CompletionListWords, not through a row.
inline constexpr Text Texts[] = {
    {1001, "Move at Start"},
    {1002, "Initially moving at start of frame."},
    {1003, "Angular Velocity"},
    {1004, "Rotational speed of the object. Negative values reverse the direction"},
    {1005, "Starting Angle"},
    {1006, "Initial starting angle of the movement."},
    {1007, "Centre X"},
    {1008, "Central x co-ordinate of movement."},
    {1009, "Centre Y"},
    {1010, "Central y co-ordinate of movement."},
    {1011, "Spiral Velocity"},
    {1012, "Rate of spiraling, use zero for no spiral."},
    {1013, "Minimum Spiral Radius"},
    {1014, "Minimum size of the spiral's radius."},
    {1015, "Maximum Spiral Radius"},
    {1016, "Maximum size of the spiral's radius."},
    {1017, "On Completion"},
    {1018, "Action to take when spiral reaches the minimum or maximum radius."},
    {1019, "Stop"},
    {1020, "Reset"},
    {1021, "Reverse spiral velocity"},
    {1022, "Reverse movement"},
    {1023, "Radius"},
    {1024, "Radius of the circle in pixels."},
    {1100, "Author"},
    {1101, nullptr},
    {1103, "Version"},
    {1104, "Released 18th June 2006"},
    {2000, "Circular Properties"},
    {2001, "Properties relating to the circular movement component."},
    {2002, "Spiral Properties (Optional)"},
    {2003, "Properties relating to the spiral movement component if required."},
    {2004, "General Properties"},
    {2005, "Properties relating to the movement."},
    {2006, "About"},
};

// Kept apart from Texts, where 1103 and 1104 are only the property's name and info.
inline constexpr const char* VersionText = "1.0"; // value of PropVersion

} // namespace orvant::mvxhost::contract::props
