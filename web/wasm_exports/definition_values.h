#pragma once

// A definition's settings read and written as the host's sheet does it, through property
// values and the check box: one way for the page's exports and for the scenario's.

#include <cstdint>

namespace orvant {
class MvtBase;
}

namespace web {

// A numeric or list property's 32 bits, read through a property value.
std::int32_t PropertyNumber(orvant::MvtBase* definition, std::uint32_t propId);

// Hands the bits to the definition in a property value of the page's own.
void SetPropertyBits(orvant::MvtBase* definition, std::uint32_t propId, std::int32_t bits);

} // namespace web
