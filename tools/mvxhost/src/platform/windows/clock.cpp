// The performance counter, in seconds.
#include "platform/clock.h"

#include <windows.h>

namespace orvant::mvxhost::platform {

double SecondsNow() {
    // Computed once, on the first call, as the frequency is fixed while the system runs. At
    // 10,000,000 ticks a second, 25,000,000 ticks give 2.5 seconds.
    static const double secondsPerTick = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return 1.0 / static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) * secondsPerTick;
}

} // namespace orvant::mvxhost::platform
