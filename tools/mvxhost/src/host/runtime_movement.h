/*
 * Gives C++ callers typed methods for a runtime movement that is known only as a pointer with an
 * operation table. Arguments become 32-bit words, go through call to callOperation with the
 * contract's entry, and a result comes back as a signed number where one is expected. The view
 * keeps nothing but the movement's pointer, so the host object has to be passed again on nearly
 * every call.
 */
#pragma once
// A runtime movement, called through its operation table.

#include <cstdint>

#include "contract/run_mvt_base.h"
#include "host/call_probe.h"

namespace host {

// A runtime movement reached only through its operation table (non-owning).
class RuntimeMovement {
public:
    // A null object makes an empty view that tests false; the methods themselves do not check for
    // it.
    explicit RuntimeMovement(void* object = nullptr) : object_(object) {}
    void* object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void destroy(std::uint32_t flags) const { call(contract::run::Destructor, {flags}); }
    // The definition goes first and the host object second. Both are untyped pointers, so the
    // compiler will not notice a swap.
    void initialize(void* definition, void* hostObject) const {
        call(contract::run::Initialize, {word(definition), word(hostObject)});
    }
    // Together with the default constructor and the bool test, this lets Owned hold a
    // RuntimeMovement and delete it at the end of its scope.
    void deleteObject() const { call(contract::run::Delete, {}); }
    std::int32_t move(void* hostObject) const {
        return static_cast<std::int32_t>(call(contract::run::Move, {word(hostObject)}));
    }
    void setPosition(void* hostObject, std::int32_t x, std::int32_t y) const {
        call(contract::run::SetPosition, {word(hostObject), word(x), word(y)});
    }
    void setXPosition(void* hostObject, std::int32_t x) const {
        call(contract::run::SetXPosition, {word(hostObject), word(x)});
    }
    void setYPosition(void* hostObject, std::int32_t y) const {
        call(contract::run::SetYPosition, {word(hostObject), word(y)});
    }
    void stop(void* hostObject, std::uint32_t hostWord = 0) const {
        call(contract::run::Stop, {word(hostObject), hostWord});
    }
    void reverse(void* hostObject) const { call(contract::run::Reverse, {word(hostObject)}); }
    void start(void* hostObject) const { call(contract::run::Start, {word(hostObject)}); }
    void setSpeed(void* hostObject, std::int32_t speed) const {
        call(contract::run::SetSpeed, {word(hostObject), word(speed)});
    }
    std::int32_t action(void* hostObject, std::int32_t code, std::int32_t parameter) const {
        return static_cast<std::int32_t>(
            call(contract::run::Action, {word(hostObject), word(code), word(parameter)}));
    }
    std::int32_t getSpeed(void* hostObject) const {
        return static_cast<std::int32_t>(call(contract::run::GetSpeed, {word(hostObject)}));
    }
    // The movement's own position 27, which its Move calls for the reset completion action.
    void reset(void* hostObject) const { call(contract::run::Reset, {word(hostObject)}); }

    // The words must match the operation in number and order, as the typed methods above take care
    // to do; a direct caller has to see to that itself.
    std::uint32_t call(const contract::Operation& operation,
                       std::initializer_list<std::uint32_t> words) const {
        return callOperation(object_, operation, words);
    }

private:
    // Not owned: copies share the movement, and none may be used after deleteObject.
    void* object_;
};

} // namespace host
