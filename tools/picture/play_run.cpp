// Whether a run can reset its movement, for the picture's second playing.
#include "picture/play_run.h"

namespace picture {

bool ResetsPossible(std::int32_t onCompletion, const std::vector<scenario::Event>& events) {
    constexpr auto Reset = static_cast<std::int32_t>(scenario::Completion::Reset);
    return onCompletion == Reset ||
           std::any_of(events.begin(), events.end(), [&](const scenario::Event& event) {
               return event.type == scenario::EventType::ActionCode &&
                      event.code == scenario::action::SetOnCompletion &&
                      event.arguments[0] == Reset;
           });
}

} // namespace picture
