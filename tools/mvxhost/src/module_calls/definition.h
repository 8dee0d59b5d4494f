/*
 * Wraps a module's movement definition in typed methods, each of which turns its arguments into
 * 32-bit words and sends them through Call to CallOperation. That function picks the routine by
 * position, runs it under the probe and records a crash or stack imbalance, so these methods
 * return normally even then, with 0 or null after a crash. Definition is a plain view that can be
 * copied freely, while Owned adds the duty to delete.
 */
#pragma once
// A movement definition, called through its operation table.

#include "contract/mvt_base.h"
#include "module_calls/call_probe.h"

#include <cstdint>

namespace orvant::mvxhost::module_calls {

// A movement definition reached only through its operation table. It does not
// own the object: the caller releases it with DeleteObject() (or Owned below).
class Definition {
public:
    // Null is allowed and makes an empty view. Calling an operation on it records a fault and
    // yields 0, so test the view first.
    explicit Definition(void* object = nullptr) : object_(object) {}
    void* Object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void Destroy(std::uint32_t flags) const { Call(contract::mvt::Destructor, {flags}); }
    void Position2() const { Call(contract::mvt::Position2, {}); }
    void DeleteObject() const { Call(contract::mvt::Delete, {}); }
    void* ModuleInstance() const {
        return Pointer<void>(Call(contract::mvt::GetModuleInstance, {}));
    }
    std::int32_t Position5(std::uint32_t a, std::uint32_t b) const {
        return static_cast<std::int32_t>(Call(contract::mvt::Position5, {a, b}));
    }
    // The returned view does not own the clone. Wrap it in Owned or call DeleteObject on it, and
    // test it for null.
    Definition Clone() const { return Definition(Pointer<void>(Call(contract::mvt::Clone, {}))); }
    std::int32_t IsEqual(const Definition& other) const {
        return static_cast<std::int32_t>(Call(contract::mvt::IsEqual, {Word(other.Object())}));
    }
    std::int32_t Position8() const {
        return static_cast<std::int32_t>(Call(contract::mvt::Position8, {}));
    }
    void InsertProperties(void* sheet, std::uint32_t hostWord) const {
        Call(contract::mvt::InsertProperties, {Word(sheet), hostWord});
    }
    void RemoveProperties(void* sheet) const {
        Call(contract::mvt::RemoveProperties, {Word(sheet)});
    }
    // The operation takes the host's word first and the property second, the reverse of this
    // method's parameters. The other property value and check methods swap them in the same way.
    void* PropertyValue(std::uint32_t propId, std::uint32_t hostWord = 0) const {
        return Pointer<void>(Call(contract::mvt::GetPropertyValue, {hostWord, propId}));
    }
    void SetPropertyValue(std::uint32_t propId, const void* value,
                          std::uint32_t hostWord = 0) const {
        Call(contract::mvt::SetPropertyValue, {hostWord, propId, Word(value)});
    }
    std::int32_t PropertyCheck(std::uint32_t propId, std::uint32_t hostWord = 0) const {
        return static_cast<std::int32_t>(Call(contract::mvt::GetPropertyCheck, {hostWord, propId}));
    }
    void SetPropertyCheck(std::uint32_t propId, std::int32_t state,
                          std::uint32_t hostWord = 0) const {
        Call(contract::mvt::SetPropertyCheck, {hostWord, propId, Word(state)});
    }
    std::int32_t AcceptsCode(std::uint32_t code) const {
        return static_cast<std::int32_t>(Call(contract::mvt::AcceptsCode, {code}));
    }
    std::int32_t MovesAtStart() const {
        return static_cast<std::int32_t>(Call(contract::mvt::MovesAtStart, {}));
    }
    std::int32_t Load(const void* buffer, std::uint32_t size, std::uint32_t hostWord = 0) const {
        return static_cast<std::int32_t>(Call(contract::mvt::Load, {Word(buffer), size, hostWord}));
    }
    std::int32_t Save(void* buffer, std::uint32_t* size, std::uint32_t hostWord = 0) const {
        return static_cast<std::int32_t>(
            Call(contract::mvt::Save, {Word(buffer), Word(size), hostWord}));
    }
    // Gives the bare object, or null when the call crashed.
    void* CreateRunMvt() const { return Pointer<void>(Call(contract::mvt::CreateRunMvt, {})); }

    // Any position, for the ones that answer with their defaults.
    std::uint32_t Call(const contract::Operation& operation,
                       std::initializer_list<std::uint32_t> words) const {
        // The number of words must equal the operation's argumentWords, or CallOperation ends the
        // process.
        return CallOperation(object_, operation, words);
    }

private:
    void* object_;
};

// Deletes the object through its Delete when it goes out of scope.
template <typename View>
class Owned {
public:
    // Takes over the object behind the view, so no other Owned may hold it. View needs a default
    // constructor that makes it empty, a test for empty and DeleteObject.
    explicit Owned(View view = View()) : view_(view) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    // Empties the source, so only one of the two deletes the object.
    Owned(Owned&& other) noexcept : view_(other.Release()) {}
    ~Owned() { Reset(); }

    const View& operator*() const { return view_; }
    const View* operator->() const { return &view_; }
    explicit operator bool() const { return static_cast<bool>(view_); }
    // Hands the object to the caller, who must now delete it.
    View Release() {
        View view = view_;
        view_ = View();
        return view;
    }
    void Reset(View view = View()) {
        // Deleting through an empty view would be recorded as a crash of the module.
        if (view_) {
            view_.DeleteObject();
        }
        // The old object is already gone here, so the new view must not refer to the same one.
        view_ = view;
    }

private:
    View view_;
};

} // namespace orvant::mvxhost::module_calls
