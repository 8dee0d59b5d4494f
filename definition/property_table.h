#pragma once

// PropertyTable: the static description of the movement's property sheet that the host reads
// through the address it is handed. Its layout is the host's: in the 32-bit build every row is
// six little-endian words with no gaps, and the rows end with an all-zero row.

#include "host_interface/abi.h"

#include <cstddef>
#include <cstdint>

namespace orvant {

// The host's row types, with the option code each row of the type carries here.
constexpr std::uint32_t TypeText = 1;
constexpr std::uint32_t TypeList = 7;
constexpr std::uint32_t TypeCheckBox = 10;
constexpr std::uint32_t TypeNumber = 12;
constexpr std::uint32_t TypeFolder = 14;

constexpr std::uint32_t TextOptions = 0;
constexpr std::uint32_t ListOptions = 4;
constexpr std::uint32_t CheckBoxOptions = 1;
constexpr std::uint32_t NumberOptions = 4;
constexpr std::uint32_t FolderOptions = 0;

struct PropEntry {
    std::uint32_t propId;  // 0 only in the end row
    std::uint32_t nameId;  // string-table identifier of the display name
    std::uint32_t infoId;  // string-table identifier of the description; 0 for none
    std::uint32_t type;    // one of the Type codes
    std::uint32_t options; // the host's option code
    const void* param;     // the row's parameter block; null for none
};

// The limits a numeric row offers; nothing enforces them.
struct PropRange {
    std::int32_t minimum;
    std::int32_t maximum;
};

// Parameter blocks, shared between rows.
extern const PropRange AngleRange;  // {0, 359} degrees
extern const PropRange SignedRange; // {-16000, 16000}
extern const PropRange SizeRange;   // {0, 16000} pixels

constexpr std::size_t CompletionListWords = 6;
// A leading 0, the item texts for onCompletion 0 to 3 in order, a closing 0.
extern const std::uint32_t CompletionList[CompletionListWords];

// Sixteen rows and the end row.
constexpr std::size_t PropertyRowCount = 16;
extern const PropEntry PropertyTable[PropertyRowCount + 1];

#if ORVANT_HOST_LAYOUT
static_assert(offsetof(PropEntry, param) == 20, "param is the sixth word of a row");
static_assert(sizeof(PropEntry) == 24, "a row is six 32-bit words");
static_assert(sizeof(PropRange) == 8, "a range is two 32-bit words");
static_assert(sizeof(CompletionList) == 24, "the completion list is six 32-bit words");
static_assert(sizeof(PropertyTable) == 408, "sixteen rows and the end row");
#endif

} // namespace orvant
