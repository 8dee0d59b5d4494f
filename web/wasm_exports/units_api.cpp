// The author's units for the page, from tools/units and tools/scenario, the C++ whose words
// mvxhost prints: what the sheet's velocities mean at a frame rate, when the spiral first leaves
// its band (found by running the module, as mvxhost info finds it), what the running movement's
// velocities mean now, times in seconds, and the value to type for a wanted turn. JSON as the
// scenario's exports answer (scenario_api.cpp); every text is plain text, for textContent.
//
//   VelocityMeaningText(definition, fps) -> [{propId, text}]   (Angular and Spiral Velocity:
//       "unit: degrees per 50 steps; -150 turns 3 degrees per step, ...", as info's rows say)
//   BandEdgeText(definition, fps) -> {propId, text, step, acts}   (the spiral's row; text ""
//       without a spiral: "band's edge: the radius goes above the maximum 150 at step 250, ...";
//       step: the edge's step, null when none is reached or the movement starts stopped, which
//       counts it from a Start; acts: a completion action applies there)
//   LiveMeaningText(object, fps) -> {angular, spiral}  (the running movement's own steps said as
//       the whole values that give them: "13 turns 0.26 degrees per step, ...")
//   AngleText(object) -> {text}   the angle of the position shown, beside what getAngle reads:
//       "180 degrees at this position; getAngle reads 183, the next step's angle ..."
//   TimeText(steps, fps) -> {seconds, framesPerSecond}  ("4.17 seconds", "60 frames per second")
//   WantedTurnText(text, length, perSecond, clockwise, fps) -> {problem} |
//       {propId, possible, text, choices: [{value, text}]}   the time typed is seconds per turn,
//       or turns per second when perSecond is 1; choices: the whole values of Angular Velocity
//       (propId), the faster first
//   WantedSpiralText(from, length, to, length, seconds, length, fps) -> {problem, field} |
//       {propId, possible, text, settings: [{propId, value}], choices: [{value, text}]}   the
//       radius from FROM to TO pixels in SECONDS: settings are the start radius and the band
//       (Radius, Minimum and Maximum Spiral Radius), choices the whole values of Spiral Velocity
//       (propId), the faster first; field names the text refused: "from", "to" or "seconds"
#include "definition/circular_mvt.h"
#include "definition/property_ids.h"
#include "definition/property_table.h"
#include "runtime/action_codes.h"
#include "runtime/circular_run_mvt.h"
#include "runtime/unit_conversion.h"
#include "scenario/band_edge.h"
#include "scenario/completion.h"
#include "scenario/limits.h"
#include "scenario/number_text.h"
#include "scenario/unit_text.h"
#include "units/angular_velocity.h"
#include "units/decimal.h"
#include "units/frames.h"
#include "units/spiral_velocity.h"
#include "units/wanted_spiral.h"
#include "units/wanted_turn.h"
#include "web/wasm_exports/definition_values.h"
#include "web/wasm_exports/json_text.h"
#include "web/wasm_exports/preview_object.h"
#include "web/wasm_exports/scenario_json.h"
#include "web/wasm_exports/string_table.h"
#include "web/wasm_exports/web_export.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

using orvant::MvtBase;
using web::JsonText;
using web::PreviewObject;

namespace {

// A runtime movement of its own for the band's search, made and initialised from the definition
// as the host makes one at the start of a frame.
class SearchedMovement {
public:
    explicit SearchedMovement(const MvtBase* definition) : preview_(web::CreatePreviewObject()) {
        if (preview_ != nullptr) {
            preview_->movement = definition->CreateRunMvt();
        }
        if (preview_ != nullptr && preview_->movement != nullptr) {
            preview_->movement->Initialize(definition, &preview_->object);
        }
    }
    SearchedMovement(const SearchedMovement&) = delete;
    SearchedMovement& operator=(const SearchedMovement&) = delete;
    ~SearchedMovement() { web::DestroyPreviewObject(preview_); }

    // False when memory is exhausted.
    bool Made() const { return preview_ != nullptr && preview_->movement != nullptr; }

    void Start() { preview_->movement->Start(&preview_->object); }
    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        return preview_->movement->Action(&preview_->object, code, parameter);
    }
    std::int32_t Move() { return preview_->movement->Move(&preview_->object); }

private:
    PreviewObject* preview_;
};

scenario::BandSettings BandSettingsOf(MvtBase* definition) {
    scenario::BandSettings settings;
    settings.startsStopped =
        static_cast<const orvant::CircularMvt*>(definition)->flags != orvant::MoveAtStart;
    settings.radius =
        static_cast<std::uint32_t>(web::PropertyNumber(definition, orvant::PropRadius));
    settings.spiralVelocity = web::PropertyNumber(definition, orvant::PropSpiralVelocity);
    settings.minSpiralRadius = web::PropertyNumber(definition, orvant::PropMinSpiralRadius);
    settings.maxSpiralRadius = web::PropertyNumber(definition, orvant::PropMaxSpiralRadius);
    settings.onCompletion = web::PropertyNumber(definition, orvant::PropOnCompletion);
    return settings;
}

// The module's own name of a completion action, its item in the sheet's list.
std::string CompletionItem(std::int32_t onCompletion) {
    if (!scenario::IsCompletion(onCompletion)) {
        return "";
    }
    const char* text =
        web::FindText(orvant::CompletionList[1 + static_cast<std::size_t>(onCompletion)]);
    return text != nullptr ? text : "";
}

// The whole value of the sheet's unit that gives a step: every step a movement holds comes from
// one (a setting, a parameter, a speed, or one negated by a reversal), which rounding recovers;
// the lowest 32-bit value reversed is said at the highest.
std::int32_t WholeVelocity(double velocity) {
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    const double whole = std::nearbyint(velocity);
    if (!(whole >= Lowest)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (!(whole <= Highest)) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(whole);
}

} // namespace

WEB_EXPORT(VelocityMeaningText)
char* VelocityMeaningText(MvtBase* definition, std::uint32_t framesPerSecond) {
    const std::int32_t angular = web::PropertyNumber(definition, orvant::PropAngularVelocity);
    const std::int32_t spiral = web::PropertyNumber(definition, orvant::PropSpiralVelocity);
    const double frames = framesPerSecond;
    JsonText json;
    json.BeginArray();
    json.BeginObject();
    json.Key("propId").Number(orvant::PropAngularVelocity);
    json.Key("text").String(scenario::AngularVelocityMeaning(angular, frames));
    json.EndObject();
    json.BeginObject();
    json.Key("propId").Number(orvant::PropSpiralVelocity);
    json.Key("text").String(scenario::SpiralVelocityMeaning(spiral, angular, frames));
    json.EndObject();
    json.EndArray();
    return json.Release();
}

WEB_EXPORT(BandEdgeText) char* BandEdgeText(MvtBase* definition, std::uint32_t framesPerSecond) {
    const scenario::BandSettings settings = BandSettingsOf(definition);
    std::string text;
    scenario::BandEdge edge;
    if (settings.spiralVelocity != 0) {
        SearchedMovement movement(definition);
        if (movement.Made()) {
            edge = scenario::FindBandEdge(movement, settings, scenario::MaxSteps);
            text = scenario::BandEdgeText(edge, settings, framesPerSecond,
                                          CompletionItem(settings.onCompletion));
        } else {
            text = "band's edge: no memory to look for it";
        }
    }
    JsonText json;
    json.BeginObject();
    json.Key("propId").Number(orvant::PropSpiralVelocity);
    json.Key("text").String(text);
    json.Key("step");
    if (edge.reached && !edge.startsStopped) {
        json.Number(edge.step);
    } else {
        json.Null();
    }
    json.Key("acts").Bool(edge.reached && scenario::IsCompletion(settings.onCompletion));
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(LiveMeaningText)
char* LiveMeaningText(const PreviewObject* preview, std::uint32_t framesPerSecond) {
    const auto& movement = *static_cast<const orvant::CircularRunMvt*>(preview->movement);
    const std::int32_t angular =
        WholeVelocity(orvant::VelocityFromAngularStep(movement.angularStep));
    const std::int32_t spiral = WholeVelocity(orvant::VelocityFromSpiralStep(movement.spiralStep));
    const double frames = framesPerSecond;
    JsonText json;
    json.BeginObject();
    json.Key("angular").String(units::AngularMeaning(angular, frames));
    json.Key("spiral").String(units::SpiralMeaning(spiral, angular, frames));
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(AngleText) char* AngleText(PreviewObject* preview) {
    const std::int32_t readBack =
        preview->movement->Action(&preview->object, orvant::ActGetAngle, 0);
    JsonText json;
    json.BeginObject();
    json.Key("text").String(scenario::AngleShown(
        preview->placed, orvant::DegreesFromAngle(preview->placedAngle), readBack));
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(TimeText) char* TimeText(std::uint32_t steps, std::uint32_t framesPerSecond) {
    const double frames = framesPerSecond;
    JsonText json;
    json.BeginObject();
    json.Key("seconds").String(units::Seconds(units::StepsToSeconds(steps, frames)));
    json.Key("framesPerSecond").String(units::FramesPerSecondText(frames));
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(WantedTurnText)
char* WantedTurnText(const char* text, std::uint32_t length, std::uint32_t perSecond,
                     std::uint32_t clockwise, std::uint32_t framesPerSecond) {
    const scenario::Parsed<double> typed = scenario::ParseDecimal(web::TextOf(text, length));
    JsonText json;
    json.BeginObject();
    if (!typed.Ok()) {
        json.Key("problem").String(typed.problem).EndObject();
        return json.Release();
    }
    const double frames = framesPerSecond;
    const units::Direction direction =
        clockwise != 0 ? units::Direction::Clockwise : units::Direction::Anticlockwise;
    const units::WantedTurn wanted = perSecond != 0
                                         ? units::WantTurnsPerSecond(typed.value, direction, frames)
                                         : units::WantTurnSeconds(typed.value, direction, frames);
    const double seconds = perSecond != 0 ? 1 / typed.value : typed.value;
    json.Key("propId").Number(orvant::PropAngularVelocity);
    json.Key("possible").Bool(wanted.possible);
    json.Key("text").String(units::WantedTurnText(wanted, seconds, direction, frames));
    json.Key("choices").BeginArray();
    if (wanted.possible) {
        json.BeginObject();
        json.Key("value").Number(wanted.faster);
        json.Key("text").String(units::WholeChoiceText(wanted.faster, wanted.fasterSeconds));
        json.EndObject();
        if (wanted.slower != 0 && wanted.slower != wanted.faster) {
            json.BeginObject();
            json.Key("value").Number(wanted.slower);
            json.Key("text").String(units::WholeChoiceText(wanted.slower, wanted.slowerSeconds));
            json.EndObject();
        }
    }
    json.EndArray();
    json.EndObject();
    return json.Release();
}

WEB_EXPORT(WantedSpiralText)
char* WantedSpiralText(const char* fromText, std::uint32_t fromLength, const char* toText,
                       std::uint32_t toLength, const char* secondsText, std::uint32_t secondsLength,
                       std::uint32_t framesPerSecond) {
    constexpr std::int64_t LargestRadius = std::numeric_limits<std::int32_t>::max();
    const scenario::Parsed<std::int64_t> from =
        scenario::ParseWhole(web::TextOf(fromText, fromLength), 0, LargestRadius);
    const scenario::Parsed<std::int64_t> to =
        scenario::ParseWhole(web::TextOf(toText, toLength), 0, LargestRadius);
    const scenario::Parsed<double> seconds =
        scenario::ParseDecimal(web::TextOf(secondsText, secondsLength));
    JsonText json;
    json.BeginObject();
    const std::pair<const char*, const std::string*> refusals[] = {
        {"from", &from.problem}, {"to", &to.problem}, {"seconds", &seconds.problem}};
    for (const auto& [field, problem] : refusals) {
        if (!problem->empty()) {
            json.Key("problem").String(*problem);
            json.Key("field").String(field).EndObject();
            return json.Release();
        }
    }
    const double frames = framesPerSecond;
    const auto fromRadius = static_cast<std::int32_t>(from.value);
    const auto toRadius = static_cast<std::int32_t>(to.value);
    const units::WantedSpiral wanted =
        units::WantSpiral(fromRadius, toRadius, seconds.value, frames);
    json.Key("propId").Number(orvant::PropSpiralVelocity);
    json.Key("possible").Bool(wanted.possible);
    json.Key("text").String(
        units::WantedSpiralText(wanted, fromRadius, toRadius, seconds.value, frames));
    json.Key("settings").BeginArray();
    if (wanted.possible) {
        const std::pair<std::uint32_t, std::int32_t> settings[] = {
            {orvant::PropRadius, wanted.radius},
            {orvant::PropMinSpiralRadius, wanted.minimum},
            {orvant::PropMaxSpiralRadius, wanted.maximum}};
        for (const auto& [propId, value] : settings) {
            json.BeginObject();
            json.Key("propId").Number(propId);
            json.Key("value").Number(value);
            json.EndObject();
        }
    }
    json.EndArray();
    json.Key("choices").BeginArray();
    if (wanted.possible) {
        json.BeginObject();
        json.Key("value").Number(wanted.faster);
        json.Key("text").String(
            units::SpiralChoiceText(wanted, wanted.faster, wanted.fasterSeconds));
        json.EndObject();
        if (wanted.slower != 0 && wanted.slower != wanted.faster) {
            json.BeginObject();
            json.Key("value").Number(wanted.slower);
            json.Key("text").String(
                units::SpiralChoiceText(wanted, wanted.slower, wanted.slowerSeconds));
            json.EndObject();
        }
    }
    json.EndArray();
    json.EndObject();
    return json.Release();
}
