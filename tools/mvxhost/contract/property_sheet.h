#pragma once
// The host's property manager, as far as the module calls it.

#include "contract/operation.h"

// The host's property manager: the module calls two of its operations, each
// with the property table's address, and ignores the result.
namespace contract::sheet {

inline constexpr const char* Table = "PropertySheet";

inline constexpr Operation InsertProps{Table, 2, 1, "InsertProps"};
inline constexpr Operation RemoveProps{Table, 5, 1, "RemoveProps"};

} // namespace contract::sheet
