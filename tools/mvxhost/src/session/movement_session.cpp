// Loading the module and making its movement's definition for a command.
#include "session/movement_session.h"

#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "failure.h"
#include "module_calls/call_probe.h"
#include "module_calls/prop_value.h"
#include "platform/loaded_module.h"
#include "text/hex_text.h"

#include <cstdio>

namespace orvant::mvxhost::session {
MovementSession::MovementSession(const std::string& modulePath) {
    if (const Refusal refused = Open(modulePath)) {
        throw Failure(*refused);
    }
}

// Hands the reason back instead of throwing, which lets EarlySession keep it for later while the
// constructor throws it at once. The steps build on one another: the module is loaded, its count
// checked, and the id read for entry 0 is what CreateMvt is given.
Refusal MovementSession::Open(const std::string& modulePath) {
    modulePath_ = modulePath;
    if (Refusal refused = module_.Load(modulePath)) {
        return refused;
    }
    if (module_.GetNumberOfMvts() < 1) {
        // A fault during the count is told first, since it may be the real cause of a count below
        // 1.
        if (Refusal fault = Faults()) {
            return fault;
        }
        return Failure("module " + modulePath + " offers no movement");
    }
    char name[256] = {};
    module_.GetMvtName(0, name, sizeof name);
    // Ends the name within the buffer whatever the module wrote, so it holds at most 255
    // characters.
    name[sizeof name - 1] = '\0';
    movementName_ = name;
    movementId_ = module_.GetMvtId(0);
    definition_.Reset(module_calls::Definition(module_.CreateMvt(movementId_)));
    // Covers the name, id and creation calls together, ahead of the null test, so a crash in
    // CreateMvt is not told as a missing definition.
    if (Refusal fault = Faults()) {
        return fault;
    }
    if (!definition_) {
        return Failure("module " + modulePath + ": CreateMvt(" + Hex(movementId_, 8) +
                       ") gave no definition");
    }
    return std::nullopt;
}

MovementSession::~MovementSession() {
    // The definition's operations live in the module: delete it before unloading.
    definition_.Reset();
    module_.Unload();
}

// The length that LoadText answers sets the size of the result; zero or less gives an empty
// string.
std::string MovementSession::Text(std::uint32_t id) const {
    char buffer[1024] = {};
    const int length = platform::LoadText(Definition().ModuleInstance(), id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::int32_t MovementSession::Setting(std::uint32_t propId) const {
    if (propId == contract::props::PropMoveAtStart) {
        return Definition().PropertyCheck(propId);
    }
    // The value object has to be deleted by hand, and only after its number has been read. A
    // missing value is told as a module fault if one was recorded, otherwise as a Failure naming
    // the property.
    const module_calls::PropValue value(Definition().PropertyValue(propId));
    if (!value) {
        RequireNoFaults();
        throw Failure("GetPropertyValue(" + Hex(propId, 8) + ") gave no value");
    }
    const std::int32_t read = value.DwordValue();
    value.DeleteObject();
    return read;
}

// A session's own check, though the faults it reads are the probe's: those of the calls its
// module took.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
void MovementSession::RequireNoFaults() const {
    if (const Refusal fault = Faults()) {
        throw Failure(*fault);
    }
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
Refusal MovementSession::Faults() const {
    // Tells the fault at index 0 however many there are. Nothing here clears the count, so once a
    // fault is recorded each later check fails too.
    if (module_calls::CallFaultCount() > 0) {
        return Failure("the module misbehaved: " +
                       module_calls::DescribeFault(module_calls::CallFaultAt(0),
                                                   module_calls::FaultTelling::PositionAndBytes));
    }
    return std::nullopt;
}

} // namespace orvant::mvxhost::session
