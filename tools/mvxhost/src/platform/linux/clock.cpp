// The benchmark's monotonic clock on Linux.
#include "platform/clock.h"

#include <time.h>

namespace orvant::mvxhost::platform {

double SecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace orvant::mvxhost::platform
