#pragma once

// The runtime state of one circular movement: one per object in play, made by the definition's
// CreateRunMvt, stepped by the host once per step of its game loop.

#include "definition/completion_action.h"
#include "runtime/run_mvt_base.h"

#include <cstdint>

namespace orvant {

class CircularMvt;

class CircularRunMvt final : public RunMvtBase {
public:
    // Stopped and zeroed until Initialize, which the host calls before anything but Delete.
    CircularRunMvt() = default;

    ~CircularRunMvt() override;

    // Sets every field from the definition, a CircularMvt, and the object's speed to the
    // definition's angular velocity. Keeps the definition, not the object.
    void Initialize(const MvtBase* definition, HostObject* object) override;
    // Places the object, turns it on by one step, runs the spiral and its completion action, then
    // reports the step to the host: ReportMotion with the result, then CompleteStep.
    std::int32_t Move(HostObject* object) override;
    // Move the centre; the object itself moves only at the next Move. The object is ignored.
    void SetPosition(HostObject* object, std::int32_t x, std::int32_t y) override;
    void SetXPosition(HostObject* object, std::int32_t x) override;
    void SetYPosition(HostObject* object, std::int32_t y) override;
    // Stop and Start do not count: one Start undoes any number of Stop calls.
    void Stop(HostObject* object, HostWord hostWord) override;
    void Start(HostObject* object) override;
    // Turns the other way; the object's speed keeps its sign.
    void Reverse(HostObject* object) override;
    void SetSpeed(HostObject* object, std::int32_t speed) override;
    std::int32_t GetSpeed(HostObject* object) override;
    std::int32_t Action(HostObject* object, std::int32_t code, std::int32_t parameter) override;

    // 27, after the host's 26: reloads the centre, band, steps, angle and radius from the
    // definition; `stopped`, `onCompletion` and the object are left alone. Only Move calls it.
    virtual void Reset(HostObject* object);

    // The record, in this order.
    const CircularMvt* definition = nullptr; // not owned; read again by Reset only
    std::uint8_t stopped = 1;                // nonzero: Move leaves the object where it is
    std::int32_t onCompletion = CompletionStop;
    std::int32_t centreX = 0;         // pixels
    std::int32_t centreY = 0;         // pixels
    std::int32_t minSpiralRadius = 0; // pixels
    std::int32_t maxSpiralRadius = 0; // pixels
    double angularStep = 0.0;         // radians per step
    double spiralStep = 0.0;          // pixels per step
    double radius = 0.0;              // pixels
    double angle = 0.0;               // radians

private:
    void LoadMotionSettings();
    void MoveCentreXTo(std::int32_t x);
    void MoveCentreYTo(std::int32_t y);
    void ApplyCompletionAction(HostObject* object);
};

} // namespace orvant
