// Loading the module and making its movement's definition for a command.
#include "session/movement_session.h"

#include <cstdio>

#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "hex_text.h"
#include "host/call_probe.h"
#include "host/prop_value.h"
#include "platform/loaded_module.h"
#include "usage_error.h"

namespace session {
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
        throw UsageError("module " + modulePath + ": CreateMvt(" + hex(movementId_, 8) +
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
        throw UsageError("GetPropertyValue(" + hex(propId, 8) + ") gave no value");
    }
    const std::int32_t read = value.dwordValue();
    value.deleteObject();
    return read;
}

void MovementSession::requireNoFaults() const {
    if (host::callFaultCount() > 0) {
        throw UsageError(
            "the module misbehaved: " +
            host::describeFault(host::callFault(0), host::FaultTelling::PositionAndBytes));
    }
}

} // namespace session
