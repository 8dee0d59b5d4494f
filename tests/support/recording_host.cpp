// The recording host's routine table and the log of the calls a step makes.
#include "tests/support/recording_host.h"

#include <cstdio>
#include <cstdlib>

namespace orvant::test {

namespace {

// The host routines carry no context argument, so they reach the living recorder through this
// pointer, which the constructor sets and the destructor clears.
RecordingHost* recorder = nullptr;

// Aborts instead of using a test assertion, so it also stops misuse outside a test body, and
// unlike assert it does not depend on the build mode.
void Require(bool condition, const char* message) {
    if (!condition) {
        std::fprintf(stderr, "%s\n", message);
        std::abort();
    }
}

void Record(const HostCall& call) {
    Require(recorder != nullptr, "a host routine was called with no RecordingHost alive");
    recorder->calls.push_back(call);
    // An empty std::function throws when called, so the hook is optional only through this test.
    if (recorder->onCall) {
        recorder->onCall(call);
    }
}

std::int32_t RecordReportMotion(HostObject* object, std::int32_t moving) {
    Record({HostRoutine::ReportMotion, object, moving});
    return 0;
}

std::int32_t RecordCompleteStep(HostObject* object) {
    // The 0 matches what StepCalls expects, since equality compares `moving` for both routines.
    Record({HostRoutine::CompleteStep, object, 0});
    return 0;
}

} // namespace

bool operator==(const HostCall& left, const HostCall& right) {
    return left.routine == right.routine && left.object == right.object &&
           left.moving == right.moving;
}

std::ostream& operator<<(std::ostream& out, const HostCall& call) {
    if (call.routine == HostRoutine::ReportMotion) {
        return out << "ReportMotion(" << call.object << ", " << call.moving << ")";
    }
    return out << "CompleteStep(" << call.object << ")";
}

std::vector<HostCall> StepCalls(const HostObject* object, std::int32_t moving) {
    return {{HostRoutine::ReportMotion, object, moving}, {HostRoutine::CompleteStep, object, 0}};
}

RecordingHost::RecordingHost() {
    routines.ReportMotion = &RecordReportMotion;
    routines.CompleteStep = &RecordCompleteStep;
    object.routines = &routines;
    // Checked before the pointer is set, so a second host cannot take over the first one's calls.
    Require(recorder == nullptr, "one RecordingHost at a time");
    recorder = this;
}

RecordingHost::~RecordingHost() {
    recorder = nullptr;
}

HostObject RecordingHost::NewObject() {
    HostObject another{};
    // The copy returned still points at this host's table, so it must not be used after the host
    // is gone.
    another.routines = &routines;
    return another;
}

} // namespace orvant::test
