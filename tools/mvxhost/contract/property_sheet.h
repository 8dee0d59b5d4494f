#pragma once
// The host's property manager, as far as the module calls it: two of its operations, each with the
// property table's address, their results ignored.

#include "contract/operation.h"

namespace orvant::mvxhost::contract::sheet {

inline constexpr const char* Table = "PropertySheet";

inline constexpr Operation InsertProps{Table, 2, 1, "InsertProps"};
inline constexpr Operation RemoveProps{Table, 5, 1, "RemoveProps"};

} // namespace orvant::mvxhost::contract::sheet
