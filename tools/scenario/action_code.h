#pragma once

// The codes the host passes to Action, nine setters then eight getters, with the names authors
// write for them (setRadius:120@50) and what each does with its parameter.

#include <cstdint>
#include <cstring>

namespace scenario::action {

inline constexpr std::int32_t SetCentreX = 2345;
inline constexpr std::int32_t SetCentreY = 2346;
inline constexpr std::int32_t SetAngularVelocity = 2347;
inline constexpr std::int32_t SetAngle = 2348;
inline constexpr std::int32_t SetRadius = 2349;
inline constexpr std::int32_t SetSpiralVelocity = 2350;
inline constexpr std::int32_t SetMinSpiralRadius = 2351;
inline constexpr std::int32_t SetMaxSpiralRadius = 2352;
inline constexpr std::int32_t SetOnCompletion = 2353;
inline constexpr std::int32_t GetCentreX = 2354;
inline constexpr std::int32_t GetCentreY = 2355;
inline constexpr std::int32_t GetAngularVelocity = 2356;
inline constexpr std::int32_t GetAngle = 2357;
inline constexpr std::int32_t GetRadius = 2358;
inline constexpr std::int32_t GetSpiralVelocity = 2359;
inline constexpr std::int32_t GetMinSpiralRadius = 2360;
inline constexpr std::int32_t GetMaxSpiralRadius = 2361;

inline constexpr std::int32_t First = SetCentreX;
inline constexpr std::int32_t Last = GetMaxSpiralRadius;

// What a set code does with its parameter, as far as an author can see it.
enum class Rule : std::uint8_t {
    Any,            // taken as it is
    NegativeIsZero, // a negative parameter is taken as 0
    CompletionOnly, // only 0 to 3; any other value changes nothing
    Truncated,      // a getter's result, truncated toward zero
    Exact,          // a getter's result, exactly the value held
};

enum class Unit : std::uint8_t { Pixels, Degrees, DegreesPerScale, PixelsPerScale, Completion };

struct Code {
    std::int32_t code;
    const char* name;
    bool getter;
    Unit unit; // of the parameter, or of a getter's result
    Rule rule;
    std::int32_t readBack; // the getter of a setter's value, 0 when none
};

inline constexpr Code Codes[] = {
    {SetCentreX, "setCentreX", false, Unit::Pixels, Rule::Any, GetCentreX},
    {SetCentreY, "setCentreY", false, Unit::Pixels, Rule::Any, GetCentreY},
    {SetAngularVelocity, "setAngularVelocity", false, Unit::DegreesPerScale, Rule::Any,
     GetAngularVelocity},
    {SetAngle, "setAngle", false, Unit::Degrees, Rule::Any, GetAngle},
    {SetRadius, "setRadius", false, Unit::Pixels, Rule::NegativeIsZero, GetRadius},
    {SetSpiralVelocity, "setSpiralVelocity", false, Unit::PixelsPerScale, Rule::Any,
     GetSpiralVelocity},
    {SetMinSpiralRadius, "setMinSpiralRadius", false, Unit::Pixels, Rule::NegativeIsZero,
     GetMinSpiralRadius},
    {SetMaxSpiralRadius, "setMaxSpiralRadius", false, Unit::Pixels, Rule::NegativeIsZero,
     GetMaxSpiralRadius},
    {SetOnCompletion, "setOnCompletion", false, Unit::Completion, Rule::CompletionOnly, 0},
    {GetCentreX, "getCentreX", true, Unit::Pixels, Rule::Exact, 0},
    {GetCentreY, "getCentreY", true, Unit::Pixels, Rule::Exact, 0},
    {GetAngularVelocity, "getAngularVelocity", true, Unit::DegreesPerScale, Rule::Truncated, 0},
    {GetAngle, "getAngle", true, Unit::Degrees, Rule::Truncated, 0},
    {GetRadius, "getRadius", true, Unit::Pixels, Rule::Truncated, 0},
    {GetSpiralVelocity, "getSpiralVelocity", true, Unit::PixelsPerScale, Rule::Truncated, 0},
    {GetMinSpiralRadius, "getMinSpiralRadius", true, Unit::Pixels, Rule::Exact, 0},
    {GetMaxSpiralRadius, "getMaxSpiralRadius", true, Unit::Pixels, Rule::Exact, 0},
};
inline constexpr std::int32_t CodeCount = Last - First + 1;
static_assert(sizeof Codes / sizeof Codes[0] == CodeCount, "one row per code, in order");

// The row of a code, or null for a code the movement does not know.
inline const Code* Find(std::int32_t code) {
    if (code < First || code > Last) {
        return nullptr;
    }
    return &Codes[code - First];
}

// The row of a code by its name, or null.
inline const Code* FindByName(const char* name) {
    for (const Code& code : Codes) {
        if (std::strcmp(code.name, name) == 0) {
            return &code;
        }
    }
    return nullptr;
}

} // namespace scenario::action
