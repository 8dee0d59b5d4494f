// The scenario's numbers against the module's own, at compile time. Every build that has the
// module's headers too compiles it (the native tests, the web host); mvxhost never does, as it
// reads the module only through its tables.
#include "definition/completion_action.h"
#include "definition/property_ids.h"
#include "definition/stored_record.h"
#include "runtime/action_codes.h"
#include "runtime/motion_constants.h"
#include "scenario/action_code.h"
#include "scenario/completion.h"
#include "scenario/limits.h"
#include "scenario/setting.h"
#include "units/velocity_scale.h"

#include <cstdint>

// The scenario names the module's own numbers; here, where both are in sight, they must agree.
static_assert(scenario::PropMoveAtStart == orvant::PropMoveAtStart, "moveAtStart's property");
static_assert(scenario::PropCentreX == orvant::PropCentreX, "centreX's property");
static_assert(scenario::PropCentreY == orvant::PropCentreY, "centreY's property");
static_assert(scenario::PropRadius == orvant::PropRadius, "radius's property");
static_assert(scenario::PropAngularVelocity == orvant::PropAngularVelocity,
              "angularVelocity's property");
static_assert(scenario::PropStartAngle == orvant::PropStartAngle, "startAngle's property");
static_assert(scenario::PropSpiralVelocity == orvant::PropSpiralVelocity,
              "spiralVelocity's property");
static_assert(scenario::PropMinSpiralRadius == orvant::PropMinSpiralRadius,
              "minSpiralRadius's property");
static_assert(scenario::PropMaxSpiralRadius == orvant::PropMaxSpiralRadius,
              "maxSpiralRadius's property");
static_assert(scenario::PropOnCompletion == orvant::PropOnCompletion, "onCompletion's property");
static_assert(scenario::action::First == orvant::ActSetCentreX &&
                  scenario::action::SetRadius == orvant::ActSetRadius &&
                  scenario::action::SetOnCompletion == orvant::ActSetOnCompletion &&
                  scenario::action::GetCentreX == orvant::ActGetCentreX &&
                  scenario::action::Last == orvant::ActGetMaxSpiralRadius,
              "the action codes, nine setters then eight getters without a gap");
static_assert(static_cast<std::int32_t>(scenario::Completion::Stop) == orvant::CompletionStop &&
                  static_cast<std::int32_t>(scenario::Completion::Reset) ==
                      orvant::CompletionReset &&
                  static_cast<std::int32_t>(scenario::Completion::ReverseSpiral) ==
                      orvant::CompletionReverseSpiral &&
                  static_cast<std::int32_t>(scenario::Completion::ReverseMovement) ==
                      orvant::CompletionReverseMovement,
              "the completion actions' numbers");
static_assert(scenario::RecordSize == orvant::StoredCircularMvt::Size, "the stored record's size");
static_assert(static_cast<double>(units::VelocityScale) == orvant::VelocityScale,
              "the velocities' scale");
