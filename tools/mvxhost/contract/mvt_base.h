#pragma once
// The movement definition's operation table, by position. Unnamed positions are the host's; the
// comment says what the host passes and gets back.

#include "contract/operation.h"

namespace orvant::mvxhost::contract::mvt {

inline constexpr const char* Table = "MvtBase";

// Scalar deleting destructor: flags word, bit 0 set frees the storage.
inline constexpr Operation Destructor{Table, 1, 1, "destructor"};
inline constexpr Operation Position2{Table, 2, 0, "position 2"}; // nothing back
inline constexpr Operation Delete{Table, 3, 0, "Delete"};
inline constexpr Operation GetModuleInstance{Table, 4, 0, "GetModuleInstance"};
inline constexpr Operation Position5{Table, 5, 2, "position 5"}; // two words, 0 back
inline constexpr Operation Clone{Table, 6, 0, "Clone"};
inline constexpr Operation IsEqual{Table, 7, 1, "IsEqual"};
inline constexpr Operation Position8{Table, 8, 0, "position 8"}; // 1 back
// Sheet and an ignored word.
inline constexpr Operation InsertProperties{Table, 9, 2, "InsertProperties"};
inline constexpr Operation RemoveProperties{Table, 10, 1, "RemoveProperties"};
// Host word and property identifier; a new value owned by the caller, or null.
inline constexpr Operation GetPropertyValue{Table, 11, 2, "GetPropertyValue"};
// Host word, property identifier, value (kept by the caller).
inline constexpr Operation SetPropertyValue{Table, 12, 3, "SetPropertyValue"};
inline constexpr Operation GetPropertyCheck{Table, 13, 2, "GetPropertyCheck"};
inline constexpr Operation SetPropertyCheck{Table, 14, 3, "SetPropertyCheck"};
inline constexpr Operation Position15{Table, 15, 2, "position 15"}; // two words, 1 back
inline constexpr Operation Position16{Table, 16, 2, "position 16"}; // two words, 0 back
inline constexpr Operation Position17{Table, 17, 2, "position 17"}; // two words, 0 back
inline constexpr Operation Position18{Table, 18, 3, "position 18"}; // three words, nothing
inline constexpr Operation AcceptsCode{Table, 19, 1, "AcceptsCode"};
inline constexpr Operation Position20{Table, 20, 0, "position 20"}; // 0 back
inline constexpr Operation Position21{Table, 21, 1, "position 21"}; // one word, nothing
inline constexpr Operation MovesAtStart{Table, 22, 0, "MovesAtStart"};
inline constexpr Operation Position23{Table, 23, 0, "position 23"}; // 0 back
// Buffer, size, ignored word; 1 taken, 0 refused.
inline constexpr Operation Load{Table, 24, 3, "Load"};
// Buffer or null, size location, ignored word; always 1.
inline constexpr Operation Save{Table, 25, 3, "Save"};
inline constexpr Operation CreateRunMvt{Table, 26, 0, "CreateRunMvt"};

} // namespace orvant::mvxhost::contract::mvt
