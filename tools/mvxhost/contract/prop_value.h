#pragma once
// Property values: their operation table and the fields the host reads.

#include "contract/operation.h"

#include <cstdint>

namespace orvant::mvxhost::contract::value {

inline constexpr const char* Table = "PropValue";

inline constexpr Operation Destructor{Table, 1, 1, "destructor"};
inline constexpr Operation Delete{Table, 2, 0, "Delete"};
inline constexpr Operation CreateCopy{Table, 3, 0, "CreateCopy"};
inline constexpr Operation IsEqual{Table, 4, 1, "IsEqual"};
inline constexpr Operation GetClassId{Table, 5, 0, "GetClassId"};

inline constexpr std::uint32_t PropDwordClassId = 0x44575244; // "DWRD"
inline constexpr std::uint32_t PropDataClassId = 0x44415441;  // "DATA"

inline constexpr std::uint32_t PropDwordValueOffset = 4; // 32-bit signed
inline constexpr std::uint32_t PropDataSizeOffset = 4;   // 32-bit unsigned
inline constexpr std::uint32_t PropDataDataOffset = 8;   // pointer to bytes

} // namespace orvant::mvxhost::contract::value
