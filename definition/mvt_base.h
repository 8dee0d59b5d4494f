#pragma once

// The host's interface of movement definitions: 26 operations in the order the host calls them,
// each with its default answer. Never reorder: the positions are the contract.

#include "host_interface/abi.h"
#include "services/memory.h"
#include "services/windows_api.h"

#include <cstdint>

namespace orvant {

class PropertySheet;
class PropValue;
class RunMvtBase;

class MvtBase {
public:
    ORVANT_HEAP_OBJECT

    MvtBase() = default;
    MvtBase(const MvtBase&) = delete;
    MvtBase& operator=(const MvtBase&) = delete;

    // 1: releases nothing.
    virtual ~MvtBase();
    // 2: takes nothing; does nothing.
    virtual void HostOperation2();
    // 3: destroys the object through position 1 and frees its storage.
    virtual void Delete();
    // 4: the handle of the module whose resources hold the property texts; null by default.
    virtual HINSTANCE GetModuleInstance() const;
    // 5: two host words; answers 0.
    virtual std::int32_t HostOperation5(HostWord first, HostWord second);
    // 6: a new copy owned by the caller, or null; null by default.
    virtual MvtBase* Clone() const;
    // 7: 1 when the other definition holds the same settings; 0 by default.
    virtual std::int32_t IsEqual(const MvtBase* other) const;
    // 8: takes nothing; answers 1.
    virtual std::int32_t HostOperation8();
    // 9: hands the property table to the sheet; the host word is ignored.
    virtual void InsertProperties(PropertySheet* sheet, HostWord hostWord);
    // 10: takes the property table back from the sheet.
    virtual void RemoveProperties(PropertySheet* sheet);
    // 11: a new value owned by the caller, or null; null by default.
    virtual PropValue* GetPropertyValue(HostWord hostWord, std::uint32_t propId);
    // 12: takes the value's setting; the value stays the caller's.
    virtual void SetPropertyValue(HostWord hostWord, std::uint32_t propId, PropValue* value);
    // 13: a check box's state, 1 or 0; 0 by default.
    virtual std::int32_t GetPropertyCheck(HostWord hostWord, std::uint32_t propId);
    // 14: sets a check box's state.
    virtual void SetPropertyCheck(HostWord hostWord, std::uint32_t propId, std::int32_t state);
    // 15: two host words; answers 1.
    virtual std::int32_t HostOperation15(HostWord first, HostWord second);
    // 16, 17: two host words each; answer 0.
    virtual std::int32_t HostOperation16(HostWord first, HostWord second);
    virtual std::int32_t HostOperation17(HostWord first, HostWord second);
    // 18: three host words; does nothing.
    virtual void HostOperation18(HostWord first, HostWord second, HostWord third);
    // 19: whether the movement takes the host's 16-bit code; 1 by default.
    virtual std::int32_t AcceptsCode(std::int32_t code) const;
    // 20: takes nothing; answers 0.
    virtual std::int32_t HostOperation20();
    // 21: one host word; does nothing.
    virtual void HostOperation21(HostWord word);
    // 22: 1 when objects start moving as soon as they are initialised; 1 by default.
    virtual std::int32_t MovesAtStart() const;
    // 23: takes nothing; answers 0.
    virtual std::int32_t HostOperation23();
    // 24: fills the settings from a stored record; 1 when taken, 0 when refused (by default).
    virtual std::int32_t Load(const void* buffer, std::uint32_t size, HostWord hostWord);
    // 25: writes the stored record (or only its size, for a null buffer); 0 by default.
    virtual std::int32_t Save(void* buffer, std::uint32_t* size, HostWord hostWord) const;
    // 26: a new runtime movement owned by the caller, or null; null by default.
    virtual RunMvtBase* CreateRunMvt() const;
};

#if ORVANT_HOST_LAYOUT
static_assert(sizeof(MvtBase) == 4, "a definition starts with its table pointer alone");
#endif

} // namespace orvant
