#include "session/movement_session.h"

#include <cstdio>

#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "host/call_probe.h"
#include "host/prop_value.h"
#include "platform/loaded_module.h"
#include "usage_error.h"

namespace session {
namespace {

std::string hexWord(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

std::string describeFault(const host::CallFault& fault) {
    std::string where = std::string(fault.table) + " " + fault.operation;
    if (fault.position > 0) {
        where += " (position " + std::to_string(fault.position) + ")";
    }
    if (fault.outcome.crashed) {
        return where + " " + host::crashText(fault.outcome);
    }
    return where + " left the stack " + std::to_string(fault.outcome.stackDelta) + " bytes off";
}

} // namespace

MovementSession::MovementSession(const std::string& modulePath) : modulePath_(modulePath) {
    std::string error;
    if (!module_.load(modulePath, error)) {
        throw UsageError(error);
    }
    if (module_.getNumberOfMvts() < 1) {
        requireNoFaults();
        throw UsageError("module " + modulePath + " offers no movement");
    }
    char name[256] = {};
    module_.getMvtName(0, name, sizeof name);
    name[sizeof name - 1] = '\0';
    movementName_ = name;
    movementId_ = module_.getMvtId(0);
    definition_.reset(host::Definition(module_.createMvt(movementId_)));
    requireNoFaults();
    if (!definition_) {
        throw UsageError("module " + modulePath + ": CreateMvt(" + hexWord(movementId_) +
                         ") gave no definition");
    }
}

MovementSession::~MovementSession() {
    // The definition's operations live in the module: delete it before unloading.
    definition_.reset();
    module_.unload();
}

std::string MovementSession::text(std::uint32_t id) const {
    char buffer[1024] = {};
    const int length = platform::loadText(definition().moduleInstance(), id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::int32_t MovementSession::setting(std::uint32_t propId) const {
    if (propId == contract::props::PropMoveAtStart) {
        return definition().propertyCheck(propId);
    }
    const host::PropValue value(definition().propertyValue(propId));
    if (!value) {
        requireNoFaults();
        throw UsageError("GetPropertyValue(" + hexWord(propId) + ") gave no value");
    }
    const std::int32_t read = value.dwordValue();
    value.deleteObject();
    return read;
}

void MovementSession::requireNoFaults() const {
    if (host::callFaultCount() > 0) {
        throw UsageError("the module misbehaved: " + describeFault(host::callFault(0)));
    }
}

} // namespace session
