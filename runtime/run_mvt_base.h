#pragma once

// The host's interface of runtime movements: 26 operations in the order the host calls them,
// each with its default answer. Never reorder: the positions are the contract.

#include "host_interface/abi.h"
#include "services/memory.h"

#include <cstdint>

namespace orvant {

class MvtBase;
struct HostObject;

class RunMvtBase {
public:
    ORVANT_HEAP_OBJECT

    RunMvtBase() = default;
    RunMvtBase(const RunMvtBase&) = delete;
    RunMvtBase& operator=(const RunMvtBase&) = delete;

    // 1: releases nothing.
    virtual ~RunMvtBase();
    // 2: binds the movement to the definition that created it and sets it up for the object;
    // the definition stays the host's and must outlive the movement. Does nothing by default.
    virtual void Initialize(const MvtBase* definition, HostObject* object);
    // 3: destroys the object through position 1 and frees its storage.
    virtual void Delete();
    // 4: takes nothing; answers 1.
    virtual std::int32_t HostOperation4();
    // 5: one step: 1 when the object was placed, 0 when stopped. 0 and nothing else by default.
    virtual std::int32_t Move(HostObject* object);
    // 6 to 8: shift the movement so that its next step places the object at the position.
    virtual void SetPosition(HostObject* object, std::int32_t x, std::int32_t y);
    virtual void SetXPosition(HostObject* object, std::int32_t x);
    virtual void SetYPosition(HostObject* object, std::int32_t y);
    // 9: stops the movement; the host word is ignored.
    virtual void Stop(HostObject* object, HostWord hostWord);
    // 10: two host words; does nothing.
    virtual void HostOperation10(HostWord first, HostWord second);
    // 11: reverses the direction of turn.
    virtual void Reverse(HostObject* object);
    // 12: lets a stopped movement carry on.
    virtual void Start(HostObject* object);
    // 13: sets the speed, in degrees per VelocityScale steps.
    virtual void SetSpeed(HostObject* object, std::int32_t speed);
    // 14 to 20: two host words each; do nothing.
    virtual void HostOperation14(HostWord first, HostWord second);
    virtual void HostOperation15(HostWord first, HostWord second);
    virtual void HostOperation16(HostWord first, HostWord second);
    virtual void HostOperation17(HostWord first, HostWord second);
    virtual void HostOperation18(HostWord first, HostWord second);
    virtual void HostOperation19(HostWord first, HostWord second);
    virtual void HostOperation20(HostWord first, HostWord second);
    // 21: three host words; answers 0.
    virtual std::int32_t HostOperation21(HostWord first, HostWord second, HostWord third);
    // 22: sets or reads one parameter by its action code; 0 by default.
    virtual std::int32_t Action(HostObject* object, std::int32_t code, std::int32_t parameter);
    // 23: the object's speed; 0 by default.
    virtual std::int32_t GetSpeed(HostObject* object);
    // 24 to 26: one host word each; answer 0.
    virtual std::int32_t HostOperation24(HostWord word);
    virtual std::int32_t HostOperation25(HostWord word);
    virtual std::int32_t HostOperation26(HostWord word);
};

#if ORVANT_HOST_LAYOUT
static_assert(sizeof(RunMvtBase) == 4, "a runtime movement starts with its table pointer alone");
#endif

} // namespace orvant
