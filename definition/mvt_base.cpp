// The base definition's answers to the host's operations that a movement does not override.
#include "definition/mvt_base.h"

namespace orvant {

MvtBase::~MvtBase() = default;

void MvtBase::HostOperation2() {}

void MvtBase::Delete() {
    delete this;
}

HINSTANCE MvtBase::GetModuleInstance() const {
    return nullptr;
}

std::int32_t MvtBase::HostOperation5(HostWord /*first*/, HostWord /*second*/) {
    return 0;
}

MvtBase* MvtBase::Clone() const {
    return nullptr;
}

std::int32_t MvtBase::IsEqual(const MvtBase* /*other*/) const {
    return 0;
}

std::int32_t MvtBase::HostOperation8() {
    return 1;
}

void MvtBase::InsertProperties(PropertySheet* /*sheet*/, HostWord /*hostWord*/) {}

void MvtBase::RemoveProperties(PropertySheet* /*sheet*/) {}

PropValue* MvtBase::GetPropertyValue(HostWord /*hostWord*/, std::uint32_t /*propId*/) {
    return nullptr;
}

void MvtBase::SetPropertyValue(HostWord /*hostWord*/, std::uint32_t /*propId*/,
                               PropValue* /*value*/) {}

std::int32_t MvtBase::GetPropertyCheck(HostWord /*hostWord*/, std::uint32_t /*propId*/) {
    return 0;
}

void MvtBase::SetPropertyCheck(HostWord /*hostWord*/, std::uint32_t /*propId*/,
                               std::int32_t /*state*/) {}

std::int32_t MvtBase::HostOperation15(HostWord /*first*/, HostWord /*second*/) {
    return 1;
}

std::int32_t MvtBase::HostOperation16(HostWord /*first*/, HostWord /*second*/) {
    return 0;
}

std::int32_t MvtBase::HostOperation17(HostWord /*first*/, HostWord /*second*/) {
    return 0;
}

void MvtBase::HostOperation18(HostWord /*first*/, HostWord /*second*/, HostWord /*third*/) {}

std::int32_t MvtBase::AcceptsCode(std::int32_t /*code*/) const {
    return 1;
}

std::int32_t MvtBase::HostOperation20() {
    return 0;
}

void MvtBase::HostOperation21(HostWord /*word*/) {}

std::int32_t MvtBase::MovesAtStart() const {
    return 1;
}

std::int32_t MvtBase::HostOperation23() {
    return 0;
}

std::int32_t MvtBase::Load(const void* /*buffer*/, std::uint32_t /*size*/, HostWord /*hostWord*/) {
    return 0;
}

std::int32_t MvtBase::Save(void* /*buffer*/, std::uint32_t* /*size*/, HostWord /*hostWord*/) const {
    return 0;
}

RunMvtBase* MvtBase::CreateRunMvt() const {
    return nullptr;
}

} // namespace orvant
