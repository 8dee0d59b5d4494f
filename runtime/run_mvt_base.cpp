// The base runtime movement's answers to the host's operations that a movement does not override.
#include "runtime/run_mvt_base.h"

namespace orvant {

RunMvtBase::~RunMvtBase() = default;

void RunMvtBase::Initialize(const MvtBase* /*definition*/, HostObject* /*object*/) {}

void RunMvtBase::Delete() {
    delete this;
}

std::int32_t RunMvtBase::HostOperation4() {
    return 1;
}

std::int32_t RunMvtBase::Move(HostObject* /*object*/) {
    return 0;
}

void RunMvtBase::SetPosition(HostObject* /*object*/, std::int32_t /*x*/, std::int32_t /*y*/) {}

void RunMvtBase::SetXPosition(HostObject* /*object*/, std::int32_t /*x*/) {}

void RunMvtBase::SetYPosition(HostObject* /*object*/, std::int32_t /*y*/) {}

void RunMvtBase::Stop(HostObject* /*object*/, HostWord /*hostWord*/) {}

void RunMvtBase::HostOperation10(HostWord /*first*/, HostWord /*second*/) {}

void RunMvtBase::Reverse(HostObject* /*object*/) {}

void RunMvtBase::Start(HostObject* /*object*/) {}

void RunMvtBase::SetSpeed(HostObject* /*object*/, std::int32_t /*speed*/) {}

void RunMvtBase::HostOperation14(HostWord /*first*/, HostWord /*second*/) {}

void RunMvtBase::HostOperation15(HostWord /*first*/, HostWord /*second*/) {}

void RunMvtBase::HostOperation16(HostWord /*first*/, HostWord /*second*/) {}

void RunMvtBase::HostOperation17(HostWord /*first*/, HostWord /*second*/) {}

void RunMvtBase::HostOperation18(HostWord /*first*/, HostWord /*second*/) {}

void RunMvtBase::HostOperation19(HostWord /*first*/, HostWord /*second*/) {}

void RunMvtBase::HostOperation20(HostWord /*first*/, HostWord /*second*/) {}

std::int32_t RunMvtBase::HostOperation21(HostWord /*first*/, HostWord /*second*/,
                                         HostWord /*third*/) {
    return 0;
}

std::int32_t RunMvtBase::Action(HostObject* /*object*/, std::int32_t /*code*/,
                                std::int32_t /*parameter*/) {
    return 0;
}

std::int32_t RunMvtBase::GetSpeed(HostObject* /*object*/) {
    return 0;
}

std::int32_t RunMvtBase::HostOperation24(HostWord /*word*/) {
    return 0;
}

std::int32_t RunMvtBase::HostOperation25(HostWord /*word*/) {
    return 0;
}

std::int32_t RunMvtBase::HostOperation26(HostWord /*word*/) {
    return 0;
}

} // namespace orvant
