// The warnings about a run's events, worded for the author.
#include "run/event_warnings.h"

#include "scenario/event_line.h"

namespace orvant::mvxhost::run {

std::vector<std::string> EventWarnings(const std::vector<EventRequest>& events) {
    std::vector<std::string> warnings;
    for (const EventRequest& request : events) {
        const std::string warning = scenario::EventWarning(request.event);
        if (!warning.empty()) {
            warnings.push_back(request.source + ": " + warning);
        }
    }
    return warnings;
}

} // namespace orvant::mvxhost::run
