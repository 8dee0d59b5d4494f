#pragma once
// The runtime movement's operation table, by position. Positions 1 to 26 are the host's; 27 (Reset)
// is the movement's own and only Move calls it.

#include "contract/operation.h"

namespace orvant::mvxhost::contract::run {

inline constexpr const char* Table = "RunMvtBase";

inline constexpr Operation Destructor{Table, 1, 1, "destructor"};
// Definition, HostObject.
inline constexpr Operation Initialize{Table, 2, 2, "Initialize"};
inline constexpr Operation Delete{Table, 3, 0, "Delete"};
inline constexpr Operation Position4{Table, 4, 0, "position 4"}; // 1 back
inline constexpr Operation Move{Table, 5, 1, "Move"};
inline constexpr Operation SetPosition{Table, 6, 3, "SetPosition"};
inline constexpr Operation SetXPosition{Table, 7, 2, "SetXPosition"};
inline constexpr Operation SetYPosition{Table, 8, 2, "SetYPosition"};
inline constexpr Operation Stop{Table, 9, 2, "Stop"};               // HostObject, a host word
inline constexpr Operation Position10{Table, 10, 2, "position 10"}; // nothing
inline constexpr Operation Reverse{Table, 11, 1, "Reverse"};
inline constexpr Operation Start{Table, 12, 1, "Start"};
inline constexpr Operation SetSpeed{Table, 13, 2, "SetSpeed"};
// Positions 14 to 20: two words each, nothing back.
inline constexpr Operation Position14{Table, 14, 2, "position 14"};
inline constexpr Operation Position15{Table, 15, 2, "position 15"};
inline constexpr Operation Position16{Table, 16, 2, "position 16"};
inline constexpr Operation Position17{Table, 17, 2, "position 17"};
inline constexpr Operation Position18{Table, 18, 2, "position 18"};
inline constexpr Operation Position19{Table, 19, 2, "position 19"};
inline constexpr Operation Position20{Table, 20, 2, "position 20"};
inline constexpr Operation Position21{Table, 21, 3, "position 21"}; // three words, 0 back
// HostObject, action code, parameter.
inline constexpr Operation Action{Table, 22, 3, "Action"};
inline constexpr Operation GetSpeed{Table, 23, 1, "GetSpeed"};
// Positions 24 to 26: one word each, 0 back.
inline constexpr Operation Position24{Table, 24, 1, "position 24"};
inline constexpr Operation Position25{Table, 25, 1, "position 25"};
inline constexpr Operation Position26{Table, 26, 1, "position 26"};
inline constexpr Operation Reset{Table, 27, 1, "Reset"};

} // namespace orvant::mvxhost::contract::run
