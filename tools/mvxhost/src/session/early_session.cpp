// Loading the module before its command line is read.
#include "session/early_session.h"

#include "failure.h"

namespace orvant::mvxhost::session {

EarlySession::EarlySession(const std::vector<std::string>& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        return; // no path: the line's own error says so
    }
    session_.emplace();
    refused_ = session_->Open(args[0]);
    if (refused_) {
        session_.reset();
    }
}

bool EarlySession::ReadsCircularWords() const {
    return !session_ || session_->OffersCircularMovement();
}

const MovementSession& EarlySession::Session() const {
    if (!session_) {
        throw refused_ ? Failure(*refused_) : Failure("no module path was given");
    }
    return *session_;
}

} // namespace orvant::mvxhost::session
