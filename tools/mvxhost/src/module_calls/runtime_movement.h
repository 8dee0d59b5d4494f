/*
 * Wraps a pointer to a movement object so that its operations can be called as ordinary typed
 * methods. Each operation method turns its arguments into 32-bit words and passes them, with the
 * contract's description of the operation, through Call to CallOperation. Signed answers come back
 * as an unsigned word and are cast. The wrapper keeps no state besides the pointer, so copies
 * refer to the same movement.
 */
#pragma once
// A runtime movement, called through its operation table.

#include "contract/run_mvt_base.h"
#include "module_calls/call_probe.h"

#include <cstdint>

namespace orvant::mvxhost::module_calls {

// A runtime movement reached only through its operation table (non-owning).
class RuntimeMovement {
public:
    // A default-constructed wrapper holds null; test it with operator bool first, since Call
    // passes the pointer on unchecked.
    explicit RuntimeMovement(void* object = nullptr) : object_(object) {}
    void* Object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // Runs only when asked for: the wrapper has no destructor of its own, so letting it go out of
    // scope leaves the movement as it is.
    void Destroy(std::uint32_t flags) const { Call(contract::run::Destructor, {flags}); }
    void Initialize(void* definition, void* hostObject) const {
        Call(contract::run::Initialize, {Word(definition), Word(hostObject)});
    }
    void DeleteObject() const { Call(contract::run::Delete, {}); }
    std::int32_t Move(void* hostObject) const {
        return static_cast<std::int32_t>(Call(contract::run::Move, {Word(hostObject)}));
    }
    void SetPosition(void* hostObject, std::int32_t x, std::int32_t y) const {
        Call(contract::run::SetPosition, {Word(hostObject), Word(x), Word(y)});
    }
    void SetXPosition(void* hostObject, std::int32_t x) const {
        Call(contract::run::SetXPosition, {Word(hostObject), Word(x)});
    }
    void SetYPosition(void* hostObject, std::int32_t y) const {
        Call(contract::run::SetYPosition, {Word(hostObject), Word(y)});
    }
    // hostWord is already a 32-bit word and goes through unconverted; callers that leave it out
    // send 0.
    void Stop(void* hostObject, std::uint32_t hostWord = 0) const {
        Call(contract::run::Stop, {Word(hostObject), hostWord});
    }
    void Reverse(void* hostObject) const { Call(contract::run::Reverse, {Word(hostObject)}); }
    void Start(void* hostObject) const { Call(contract::run::Start, {Word(hostObject)}); }
    void SetSpeed(void* hostObject, std::int32_t speed) const {
        Call(contract::run::SetSpeed, {Word(hostObject), Word(speed)});
    }
    // The returned word is reread as signed, so 0xFFFFFFFF comes back as -1.
    std::int32_t Action(void* hostObject, std::int32_t code, std::int32_t parameter) const {
        return static_cast<std::int32_t>(
            Call(contract::run::Action, {Word(hostObject), Word(code), Word(parameter)}));
    }
    std::int32_t GetSpeed(void* hostObject) const {
        return static_cast<std::int32_t>(Call(contract::run::GetSpeed, {Word(hostObject)}));
    }
    // The movement's own position 27, which its Move calls for the reset completion action.
    void Reset(void* hostObject) const { Call(contract::run::Reset, {Word(hostObject)}); }

    // Public, so an operation without a method here can be called too; the words must be in the
    // order that operation expects.
    std::uint32_t Call(const contract::Operation& operation,
                       std::initializer_list<std::uint32_t> words) const {
        return CallOperation(object_, operation, words);
    }

private:
    void* object_;
};

} // namespace orvant::mvxhost::module_calls
