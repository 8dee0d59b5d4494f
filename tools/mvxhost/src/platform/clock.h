#pragma once

// The monotonic clock the benchmark reads.
namespace platform {

double SecondsNow();

} // namespace platform
