#pragma once
// The options of a run whose times need the frame rate, which any later --fps may give: they are
// read after the others, in the order written, by the circular movement's run and any other's.

#include "scenario/event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::run {

struct EventRequest {
    scenario::Event event;
    std::string source; // where it was written, for messages: "--action stop@50"
};

// Reads --steps into `steps`, or --action or --scenario FILE into `events`; `option` is one of
// the three. Throws a Failure naming the bad value or the scenario file's first bad line.
void ReadTimedOption(const std::string& option, const std::string& value,
                     std::uint32_t framesPerSecond, std::uint32_t& steps,
                     std::vector<EventRequest>& events);

// Throws a Failure, after where the event was written, when it comes after the run's last step.
void RequireWithinSteps(const EventRequest& request, std::uint32_t steps);

} // namespace orvant::mvxhost::run
