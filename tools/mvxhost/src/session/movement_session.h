#pragma once
// The module and its one movement's definition, as info and run share them: the module loaded by
// path, its definition made through the catalogue, and the host's reading of it. Every failure is a
// Failure with one line that names the cause.

#include "contract/exports.h"
#include "failure.h"
#include "module_calls/definition.h"
#include "module_calls/module.h"

#include <cstdint>
#include <string>

namespace orvant::mvxhost::session {

class MovementSession {
public:
    // Not open yet: Open loads the module.
    MovementSession() = default;
    // Opened at once; a Failure when it cannot be.
    explicit MovementSession(const std::string& modulePath);
    MovementSession(const MovementSession&) = delete;
    MovementSession& operator=(const MovementSession&) = delete;
    ~MovementSession();

    const module_calls::Module& Module() const { return module_; }
    const std::string& ModulePath() const { return modulePath_; }
    const module_calls::Definition& Definition() const { return *definition_; }
    std::uint32_t MovementId() const { return movementId_; }
    const std::string& MovementName() const { return movementName_; }
    // Whether the catalogue's movement is the circular movement, whose settings, action codes,
    // band and spiral mvxhost knows by name; any other movement is read through its own sheet.
    bool OffersCircularMovement() const { return movementId_ == contract::CircularMvtId; }

    // A text of the module's string table, loaded through the handle that
    // the definition's GetModuleInstance gives, as the host loads the sheet's texts.
    std::string Text(std::uint32_t id) const;

    // A setting as the property sheet reads it: GetPropertyValue's PropDword
    // (deleted afterwards), or GetPropertyCheck for the check box.
    std::int32_t Setting(std::uint32_t propId) const;

    // Loads the module and makes its first movement's definition; why not, when it cannot.
    Refusal Open(const std::string& modulePath);

    // Throws when any call into the module so far crashed or unbalanced the stack.
    void RequireNoFaults() const;
    // The same, answered.
    Refusal Faults() const;

private:
    std::string modulePath_;
    module_calls::Module module_;
    module_calls::Owned<module_calls::Definition> definition_;
    std::uint32_t movementId_ = 0;
    std::string movementName_;
};

} // namespace orvant::mvxhost::session
