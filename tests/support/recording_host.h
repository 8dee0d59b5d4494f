#pragma once

// A stand-in for the host's side of a step: a HostObject whose routine table records every call
// of ReportMotion and CompleteStep, in order, with its arguments.

#include "host_interface/host_object.h"
#include "host_interface/host_routines.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace orvant::test {

enum class HostRoutine { ReportMotion, CompleteStep };

struct HostCall {
    HostRoutine routine;
    const HostObject* object;
    std::int32_t moving; // ReportMotion's flag; 0 for CompleteStep
};

bool operator==(const HostCall& left, const HostCall& right);
std::ostream& operator<<(std::ostream& out, const HostCall& call);

// The calls one moving or one stopped step makes for an object.
std::vector<HostCall> StepCalls(const HostObject* object, std::int32_t moving);

// Records the calls of every object whose `routines` point at its table. One at a time: the
// routines are plain functions and find the recorder that is alive.
class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // A further zeroed object of this host.
    HostObject NewObject();

    HostRoutines routines{};
    HostObject object{};
    std::vector<HostCall> calls;
    // Runs at every recorded call, after recording it.
    std::function<void(const HostCall&)> onCall;
};

} // namespace orvant::test
