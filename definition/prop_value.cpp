// The property value base's destructor, its one out-of-line member.
#include "definition/prop_value.h"

namespace orvant {

PropValue::~PropValue() = default;

} // namespace orvant
