/*
 * Gives C++ callers typed methods for a movement definition that is known only as a pointer with
 * an operation table. Each method turns its arguments into 32-bit words, hands them with the
 * contract's operation to call, and converts the word that comes back. Definition is a plain view
 * that can be copied freely and never releases the object; Owned wraps such a view and deletes the
 * object at the end of its scope.
 */
#pragma once
// A movement definition, called through its operation table.

#include <cstdint>

#include "contract/mvt_base.h"
#include "host/call_probe.h"

namespace host {

// A movement definition reached only through its operation table. It does not
// own the object: the caller releases it with deleteObject() (or Owned below).
class Definition {
public:
    // A null object makes an empty view that tests false. The methods do not check for it, so test
    // the view before calling through it.
    explicit Definition(void* object = nullptr) : object_(object) {}
    void* object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void destroy(std::uint32_t flags) const { call(contract::mvt::Destructor, {flags}); }
    void position2() const { call(contract::mvt::Position2, {}); }
    void deleteObject() const { call(contract::mvt::Delete, {}); }
    void* moduleInstance() const {
        return pointer<void>(call(contract::mvt::GetModuleInstance, {}));
    }
    std::int32_t position5(std::uint32_t a, std::uint32_t b) const {
        return static_cast<std::int32_t>(call(contract::mvt::Position5, {a, b}));
    }
    // The copy comes back as a plain view, so the caller must delete it or put it in an Owned.
    Definition clone() const { return Definition(pointer<void>(call(contract::mvt::Clone, {}))); }
    std::int32_t isEqual(const Definition& other) const {
        return static_cast<std::int32_t>(call(contract::mvt::IsEqual, {word(other.object())}));
    }
    std::int32_t position8() const {
        return static_cast<std::int32_t>(call(contract::mvt::Position8, {}));
    }
    void insertProperties(void* sheet, std::uint32_t hostWord) const {
        call(contract::mvt::InsertProperties, {word(sheet), hostWord});
    }
    void removeProperties(void* sheet) const {
        call(contract::mvt::RemoveProperties, {word(sheet)});
    }
    // The operation takes the host word first, while the method takes it last so that it can
    // default to 0: propertyValue(5, 7) sends 7, then 5. The other property methods with a host
    // word reorder it in the same way.
    void* propertyValue(std::uint32_t propId, std::uint32_t hostWord = 0) const {
        return pointer<void>(call(contract::mvt::GetPropertyValue, {hostWord, propId}));
    }
    void setPropertyValue(std::uint32_t propId, const void* value,
                          std::uint32_t hostWord = 0) const {
        call(contract::mvt::SetPropertyValue, {hostWord, propId, word(value)});
    }
    std::int32_t propertyCheck(std::uint32_t propId, std::uint32_t hostWord = 0) const {
        return static_cast<std::int32_t>(call(contract::mvt::GetPropertyCheck, {hostWord, propId}));
    }
    void setPropertyCheck(std::uint32_t propId, std::int32_t state,
                          std::uint32_t hostWord = 0) const {
        call(contract::mvt::SetPropertyCheck, {hostWord, propId, word(state)});
    }
    std::int32_t acceptsCode(std::uint32_t code) const {
        return static_cast<std::int32_t>(call(contract::mvt::AcceptsCode, {code}));
    }
    std::int32_t movesAtStart() const {
        return static_cast<std::int32_t>(call(contract::mvt::MovesAtStart, {}));
    }
    std::int32_t load(const void* buffer, std::uint32_t size, std::uint32_t hostWord = 0) const {
        return static_cast<std::int32_t>(call(contract::mvt::Load, {word(buffer), size, hostWord}));
    }
    // The size goes as an address here, whereas load passes it by value.
    std::int32_t save(void* buffer, std::uint32_t* size, std::uint32_t hostWord = 0) const {
        return static_cast<std::int32_t>(
            call(contract::mvt::Save, {word(buffer), word(size), hostWord}));
    }
    void* createRunMvt() const { return pointer<void>(call(contract::mvt::CreateRunMvt, {})); }

    // Any position, for the ones that answer with their defaults.
    std::uint32_t call(const contract::Operation& operation,
                       std::initializer_list<std::uint32_t> words) const {
        return callOperation(object_, operation, words);
    }

private:
    // Not owned, so copies of a view share one object and all of them dangle once it is deleted.
    void* object_;
};

// Deletes the object through its Delete when it goes out of scope.
template <typename View>
class Owned {
public:
    // Takes over the object, so no other Owned may hold it. View must be copyable, be empty when
    // default constructed, test false when empty and have a const deleteObject.
    explicit Owned(View view = View()) : view_(view) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    // Empties the source, so only one of the two deletes the object. There is no move assignment;
    // use reset(other.release()) for that.
    Owned(Owned&& other) noexcept : view_(other.release()) {}
    ~Owned() { reset(); }

    const View& operator*() const { return view_; }
    const View* operator->() const { return &view_; }
    explicit operator bool() const { return static_cast<bool>(view_); }
    // Gives up the object without deleting it; the caller must do so from then on.
    View release() {
        View view = view_;
        view_ = View();
        return view;
    }
    // Deletes the held object before taking the new one, so the view passed in must not refer to
    // the object already held. An empty holder skips the deletion.
    void reset(View view = View()) {
        if (view_) {
            view_.deleteObject();
        }
        view_ = view;
    }

private:
    View view_;
};

} // namespace host
