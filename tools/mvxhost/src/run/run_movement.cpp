// Driving one of the module's runtime movements step by step, with the events before their steps.
#include "run/run_movement.h"

#include "scenario/scenario.h"

namespace orvant::mvxhost::run {
namespace {

std::vector<scenario::Event> Written(const RunOptions& options) {
    std::vector<scenario::Event> written;
    for (const EventRequest& request : options.events) {
        written.push_back(request.event);
    }
    return written;
}

} // namespace

bool ResetsPossible(std::int32_t onCompletion, const RunOptions& options) {
    return picture::ResetsPossible(onCompletion, Written(options));
}

void PlayRun(const session::MovementSession& session, const RunOptions& options,
             std::int32_t onCompletion, picture::RunSink& sink, Readbacks readbacks) {
    picture::PlayRun([&] { return PlayedMovement(session); }, [&] { session.RequireNoFaults(); },
                     scenario::Scheduled(Written(options)), options.steps, onCompletion, sink,
                     readbacks);
}

} // namespace orvant::mvxhost::run
