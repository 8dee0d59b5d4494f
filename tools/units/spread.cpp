// Whole values spread over objects, each the nearest whole one to its exact place.
#include "units/spread.h"

#include <algorithm>

namespace units {
namespace {

// The nearest whole number to numerator / denominator (denominator above 0), halves away from
// zero, in whole arithmetic so that every front end chooses the same values.
std::int64_t NearestQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t twice = 2 * numerator;
    if (twice >= 0) {
        return (twice + denominator) / (2 * denominator);
    }
    return -((-twice + denominator) / (2 * denominator));
}

std::int32_t InTurn(std::int64_t degrees) {
    const std::int64_t turned = degrees % DegreesPerTurn;
    return static_cast<std::int32_t>(turned < 0 ? turned + DegreesPerTurn : turned);
}

// The places from `from` over `span` in `parts` equal parts, the first `count` of them.
std::vector<std::int64_t> Places(std::uint32_t count, std::int64_t from, std::int64_t span,
                                 std::int64_t parts) {
    std::vector<std::int64_t> places;
    for (std::uint32_t k = 0; k < count; ++k) {
        places.push_back(from + (parts == 0 ? 0 : NearestQuotient(span * k, parts)));
    }
    return places;
}

std::vector<std::int32_t> Gaps(const std::vector<std::int64_t>& places) {
    std::vector<std::int32_t> gaps;
    for (std::size_t k = 1; k < places.size(); ++k) {
        const std::int64_t gap = places[k] - places[k - 1];
        gaps.push_back(static_cast<std::int32_t>(gap < 0 ? -gap : gap));
    }
    return gaps;
}

} // namespace

bool IsFullTurn(std::int32_t from, std::int32_t to) {
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    return span == DegreesPerTurn || span == -DegreesPerTurn;
}

Spread SpreadAngles(std::uint32_t count, std::int32_t from, std::int32_t to) {
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    const bool turn = IsFullTurn(from, to);
    // Round a turn the last object's neighbour is the first, one turn on.
    std::vector<std::int64_t> places =
        Places(count + (turn ? 1 : 0), from, span, turn ? count : count - 1);
    Spread spread;
    spread.gaps = Gaps(places);
    if (turn) {
        places.pop_back();
    }
    for (const std::int64_t place : places) {
        spread.values.push_back(InTurn(place));
    }
    return spread;
}

Spread SpreadValues(std::uint32_t count, std::int32_t from, std::int32_t to) {
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    const std::vector<std::int64_t> places = Places(count, from, span, count - 1);
    Spread spread;
    spread.gaps = Gaps(places);
    for (const std::int64_t place : places) {
        spread.values.push_back(static_cast<std::int32_t>(place));
    }
    return spread;
}

std::string GapsText(const Spread& spread, const std::string& unit) {
    if (spread.gaps.empty()) {
        return "no gaps";
    }
    const auto [least, most] = std::minmax_element(spread.gaps.begin(), spread.gaps.end());
    std::string text = "gaps of " + std::to_string(*least);
    if (*most != *least) {
        text += " and " + std::to_string(*most);
    }
    return text + " " + unit;
}

std::string ValuesText(const Spread& spread) {
    std::string text;
    for (const std::int32_t value : spread.values) {
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    }
    return text;
}

} // namespace units
