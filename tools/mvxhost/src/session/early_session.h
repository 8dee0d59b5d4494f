#pragma once
// The module loaded before its command line is read: the words a line may hold (the settings'
// names, the circular movement's own options) are the movement's that the catalogue offers. A
// module that cannot be loaded keeps its error until the line has been read, so that a bad line
// is still told first.

#include "session/movement_session.h"

#include <optional>
#include <string>
#include <vector>

namespace orvant::mvxhost::session {

class EarlySession {
public:
    // `args` is the command's line, the module's path first.
    explicit EarlySession(const std::vector<std::string>& args);

    // Whether the line is read with the circular movement's words: the catalogue offers it,
    // or the module is not loaded yet (the line is then read as ever, before its error).
    bool ReadsCircularWords() const;

    // The loaded session; the load's Failure, thrown, when it failed.
    const MovementSession& Session() const;

private:
    std::optional<MovementSession> session_;
    Refusal refused_;
};

} // namespace orvant::mvxhost::session
