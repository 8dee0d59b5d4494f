#pragma once

// One event done to a running movement: the one mapping from an event's name to the runtime
// operation it calls. `Movement` is each front end's own small wrapper with the operations
//   std::int32_t Action(std::int32_t code, std::int32_t parameter);
//   void Stop(); void Start(); void Reverse(); void Reset();
//   void SetSpeed(std::int32_t speed); std::int32_t GetSpeed();
//   void SetPosition(std::int32_t x, std::int32_t y);
//   void SetXPosition(std::int32_t x); void SetYPosition(std::int32_t y);

#include "scenario/event_line.h"

namespace scenario {

// Applies the event, then reads back what a setter set (through its getter) or what setSpeed
// set (through GetSpeed): reading changes nothing.
template <typename Movement>
AppliedEvent ApplyEvent(Movement& movement, const Event& event) {
    AppliedEvent applied;
    applied.event = event;
    const std::int32_t first = event.arguments[0];
    if (event.type == EventType::ActionCode) {
        applied.result = movement.Action(event.code, first);
        const action::Code* code = action::Find(event.code);
        if (code != nullptr && code->readBack != 0) {
            applied.readBack = movement.Action(code->readBack, 0);
        }
        return applied;
    }
    switch (event.control) {
    case Control::Stop:
        movement.Stop();
        break;
    case Control::Start:
        movement.Start();
        break;
    case Control::Reverse:
        movement.Reverse();
        break;
    case Control::Reset:
        movement.Reset();
        break;
    case Control::SetSpeed:
        movement.SetSpeed(first);
        applied.readBack = movement.GetSpeed();
        break;
    case Control::GetSpeed:
        applied.result = movement.GetSpeed();
        break;
    case Control::SetPosition:
        movement.SetPosition(first, event.arguments[1]);
        break;
    case Control::SetXPosition:
        movement.SetXPosition(first);
        break;
    case Control::SetYPosition:
        movement.SetYPosition(first);
        break;
    }
    return applied;
}

// Whether the event can change whether the movement is stopped: only Stop and Start can.
inline bool StopsOrStarts(const Event& event) {
    return event.type == EventType::Control &&
           (event.control == Control::Stop || event.control == Control::Start);
}

} // namespace scenario
