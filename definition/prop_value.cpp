#include "definition/prop_value.h"

namespace orvant {

PropValue::~PropValue() = default;

} // namespace orvant
