#pragma once

// The monotonic clock the benchmark reads.
namespace orvant::mvxhost::platform {

double SecondsNow();

} // namespace orvant::mvxhost::platform
