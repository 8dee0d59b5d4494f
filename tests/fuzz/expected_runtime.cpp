// The fuzzer's expected results of each runtime operation, worked out from the state before it.
#include "tests/fuzz/expected_runtime.h"

#include "definition/circular_mvt.h"
#include "host_interface/host_object.h"
#include "runtime/circular_run_mvt.h"
#include "tests/fuzz/expected_conversion.h"

#include <cmath>
#include <cstring>

namespace orvant::fuzz {

namespace {

// Stricter than == on zeros: 0.0 and -0.0 compare equal there but differ here, so negating a zero
// step counts as a change.
bool SameBits(double a, double b) {
    // The bits themselves, as every build must store the same.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison,cert-exp42-c,cert-flp37-c)
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Division comes first and the radian factor second. The result is compared bit for bit, so
// folding the two constants into one could change the last bit and fail the check.
double ExpectedAngularStep(std::int32_t degreesPerScale) {
    const double perStep = static_cast<double>(degreesPerScale) / ExpectedVelocityScale;
    return perStep * ExpectedDegToRad;
}

double ExpectedSpiralStep(std::int32_t pixelsPerScale) {
    return static_cast<double>(pixelsPerScale) / ExpectedVelocityScale;
}

// Goes through the helpers instead of a plain cast, because casting a double outside the range of
// int32_t is undefined and arbitrary arguments can produce one.
std::int32_t ExpectedWhole(double value) {
    return ExpectedLow32(ExpectedTruncation(value));
}

// Only the action codes use this, so -75 sent as a radius becomes 0. LoadMotion does not, and a
// negative bound in the definition stays negative.
std::int32_t NotNegative(std::int32_t value) {
    return value < 0 ? 0 : value;
}

// What Initialize and Reset read from the definition.
void LoadMotion(RunState& state, const Settings& definition) {
    // Leaves stopped, onCompletion and the object's fields alone, because a reset inside
    // ExpectedMove must keep the position just computed.
    state.centreX = definition.centreX;
    state.centreY = definition.centreY;
    state.minSpiralRadius = definition.minSpiralRadius;
    state.maxSpiralRadius = definition.maxSpiralRadius;
    state.angularStep = ExpectedAngularStep(definition.angularVelocity);
    state.spiralStep = ExpectedSpiralStep(definition.spiralVelocity);
    // startAngle is unsigned, so bits that would read as -1 give 4294967295 degrees here. Action
    // code 2348 converts a signed parameter instead.
    state.angle = static_cast<double>(definition.startAngle) * ExpectedDegToRad;
    state.radius = static_cast<double>(definition.radius);
}

} // namespace

// The values are matched to Settings by position. Swapping two neighbours of the same type would
// still compile, so the order must follow the declaration.
Settings SettingsOf(const CircularMvt& definition) {
    return Settings{definition.centreX,         definition.centreY,
                    definition.startAngle,      definition.radius,
                    definition.minSpiralRadius, definition.maxSpiralRadius,
                    definition.flags,           definition.onCompletion,
                    definition.spiralVelocity,  definition.angularVelocity};
}

bool SameSettings(const Settings& a, const Settings& b) {
    return a.centreX == b.centreX && a.centreY == b.centreY && a.startAngle == b.startAngle &&
           a.radius == b.radius && a.minSpiralRadius == b.minSpiralRadius &&
           a.maxSpiralRadius == b.maxSpiralRadius && a.flags == b.flags &&
           a.onCompletion == b.onCompletion && a.spiralVelocity == b.spiralVelocity &&
           a.angularVelocity == b.angularVelocity;
}

RunState RunStateOf(const CircularRunMvt& movement, const HostObject& object) {
    return RunState{movement.stopped,
                    movement.onCompletion,
                    movement.centreX,
                    movement.centreY,
                    movement.minSpiralRadius,
                    movement.maxSpiralRadius,
                    movement.angularStep,
                    movement.spiralStep,
                    movement.radius,
                    movement.angle,
                    object.x,
                    object.y,
                    object.speed};
}

bool SameRunState(const RunState& a, const RunState& b) {
    return a.stopped == b.stopped && a.onCompletion == b.onCompletion && a.centreX == b.centreX &&
           a.centreY == b.centreY && a.minSpiralRadius == b.minSpiralRadius &&
           a.maxSpiralRadius == b.maxSpiralRadius && SameBits(a.angularStep, b.angularStep) &&
           SameBits(a.spiralStep, b.spiralStep) && SameBits(a.radius, b.radius) &&
           SameBits(a.angle, b.angle) && a.objectX == b.objectX && a.objectY == b.objectY &&
           a.objectSpeed == b.objectSpeed;
}

RunState ExpectedInitialize(const RunState& before, const Settings& definition) {
    // Starting from the old state keeps objectX and objectY: initializing does not place the
    // object.
    RunState state = before;
    // Moving only when the flags are exactly "move at start".
    state.stopped = definition.flags == 1u ? 0 : 1;
    state.onCompletion = definition.onCompletion;
    LoadMotion(state, definition);
    // The object holds the velocity unscaled, while angularStep holds it in radians per step.
    state.objectSpeed = definition.angularVelocity;
    return state;
}

// The object is placed from the old angle and radius, and only then do these advance. The first
// move after Initialize therefore shows the start angle itself, not one step beyond it.
Outcome ExpectedMove(const RunState& before, const Settings& definition) {
    Outcome outcome{before, 0};
    if (before.stopped != 0) {
        return outcome;
    }
    RunState& state = outcome.state;

    const double across = std::cos(before.angle) * before.radius;
    const double x = across + static_cast<double>(before.centreX);
    state.objectX = ExpectedLow16(ExpectedTruncation(x));
    const double rise = std::sin(before.angle) * before.radius;
    // The rise is subtracted: with centreY 100, radius 50 and a sine of 1, y is 50.
    const double y = static_cast<double>(before.centreY) - rise;
    state.objectY = ExpectedLow16(ExpectedTruncation(y));

    state.angle = before.angle + before.angularStep;
    // At most one turn is corrected per move, so an angle many turns out comes back gradually. An
    // angle of exactly one turn is left as it is.
    if (state.angle < 0.0) {
        state.angle = state.angle + ExpectedTwoPi;
    } else if (state.angle > ExpectedTwoPi) {
        state.angle = state.angle - ExpectedTwoPi;
    }

    // Without a noticeable spiral step the bounds are not tested at all, even if the radius
    // already lies outside them.
    if (std::fabs(before.spiralStep) > ExpectedSpiralEpsilon) {
        state.radius = before.radius + before.spiralStep;
        // A radius equal to a bound is still inside. It is not clamped: from 99 with step 2 and
        // maximum 100 it becomes 101, and reversing the step brings it back to 99 on the next
        // move.
        const bool below = static_cast<double>(before.minSpiralRadius) > state.radius;
        const bool above = state.radius > static_cast<double>(before.maxSpiralRadius);
        if (below || above) {
            // Taken from the running state, which action code 2353 can change, not from the
            // definition. Values outside 0 to 3 let the spiral go on.
            switch (before.onCompletion) {
            case 0:
                // This move has still placed the object and answers 1; the next one answers 0.
                state.stopped = 1;
                break;
            case 1:
                // Discards the angle and radius just advanced, along with centres, bounds and
                // steps set by actions.
                LoadMotion(state, definition);
                break;
            case 2:
                state.spiralStep = state.spiralStep * -1.0;
                break;
            case 3:
                state.angularStep = state.angularStep * -1.0;
                state.spiralStep = state.spiralStep * -1.0;
                break;
            default:
                break;
            }
        }
    }
    outcome.result = 1;
    return outcome;
}

// Moves the centre so that the current angle and radius land on x. With centre 100, cosine 1 and
// radius 50 the object belongs at 150; asking for 200 gives centre 150. objectX itself waits for
// the next move. The sums are not simplified, as that would change the rounding.
RunState ExpectedSetXPosition(const RunState& before, std::int32_t x) {
    RunState state = before;
    const double centre = static_cast<double>(before.centreX);
    const double p = std::cos(before.angle) * before.radius;
    const double q = p + centre;
    const double r = static_cast<double>(x) - q;
    const double s = r + centre;
    state.centreX = ExpectedWhole(s);
    return state;
}

// Mirrors the x case with the sine subtracted: centre 100, sine 1, radius 50 and y 80 give centre
// 130, and 130 - 50 is 80.
RunState ExpectedSetYPosition(const RunState& before, std::int32_t y) {
    RunState state = before;
    const double centre = static_cast<double>(before.centreY);
    const double p = std::sin(before.angle) * before.radius;
    const double q = centre - p;
    const double r = static_cast<double>(y) - q;
    const double s = r + centre;
    state.centreY = ExpectedWhole(s);
    return state;
}

RunState ExpectedSetSpeed(const RunState& before, std::int32_t speed) {
    RunState state = before;
    state.angularStep = ExpectedAngularStep(speed);
    state.objectSpeed = speed;
    return state;
}

Outcome ExpectedAction(const RunState& before, std::int32_t code, std::int32_t parameter) {
    Outcome outcome{before, 0};
    RunState& state = outcome.state;
    switch (code) {
    case 2345:
        // Sets the centre directly, without the allowance for angle and radius that
        // ExpectedSetXPosition makes.
        state.centreX = parameter;
        break;
    case 2346:
        state.centreY = parameter;
        break;
    case 2347:
        state = ExpectedSetSpeed(before, parameter);
        break;
    case 2348:
        state.angle = static_cast<double>(parameter) * ExpectedDegToRad;
        break;
    case 2349:
        state.radius = static_cast<double>(NotNegative(parameter));
        break;
    case 2350:
        state.spiralStep = ExpectedSpiralStep(parameter);
        break;
    case 2351:
        state.minSpiralRadius = NotNegative(parameter);
        break;
    case 2352:
        state.maxSpiralRadius = NotNegative(parameter);
        break;
    case 2353:
        // A parameter outside the range is ignored and the earlier choice stays.
        if (parameter >= 0 && parameter <= 3) {
            state.onCompletion = parameter;
        }
        break;
    case 2354:
        outcome.result = before.centreX;
        break;
    case 2355:
        outcome.result = before.centreY;
        break;
    case 2356:
        // Worked back from angularStep, not read from objectSpeed, so its sign follows a reversal
        // while the object's speed does not.
        outcome.result =
            ExpectedWhole((before.angularStep * ExpectedVelocityScale) * ExpectedRadToDeg);
        break;
    case 2357:
        outcome.result = ExpectedWhole(before.angle * ExpectedRadToDeg);
        break;
    case 2358:
        outcome.result = ExpectedWhole(before.radius);
        break;
    case 2359:
        outcome.result = ExpectedWhole(before.spiralStep * ExpectedVelocityScale);
        break;
    case 2360:
        outcome.result = before.minSpiralRadius;
        break;
    case 2361:
        outcome.result = before.maxSpiralRadius;
        break;
    default:
        // Every other code is answered with 0 and changes nothing.
        break;
    }
    return outcome;
}

} // namespace orvant::fuzz
