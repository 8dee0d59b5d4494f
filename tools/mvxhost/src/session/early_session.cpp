// Loading the module before its command line is read.
#include "session/early_session.h"

#include "failure.h"

namespace orvant::mvxhost::session {

EarlySession::EarlySession(const std::vector<std::string>& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        return; // no path: the line's own error says so
    }
    try {
        session_.emplace(args[0]);
    } catch (const Failure& error) {
        error_ = error.what();
    }
}

bool EarlySession::ReadsCircularWords() const {
    return !session_ || session_->OffersCircularMovement();
}

const MovementSession& EarlySession::Session() const {
    if (!session_) {
        throw Failure(error_);
    }
    return *session_;
}

} // namespace orvant::mvxhost::session
