/*
 * Declares functions that hand named checks to a Suite, which runs or lists them at once, so the
 * order of the calls is the order of the printed lines. The Suite is passed as mutable because its
 * counts and records grow with each check run, while the Context is only read.
 */
#pragma once
// The circular suite: this movement's own promises, one function per area.

#include "validate/check.h"
#include "validate/fixtures.h"

namespace orvant::mvxhost::validate {

void CheckCatalogue(Suite& suite, const Context& context);
void CheckResources(Suite& suite, const Context& context);
void CheckDefinition(Suite& suite, const Context& context);
void CheckRecord(Suite& suite, const Context& context);
void CheckPropValues(Suite& suite, const Context& context);
void CheckPropertyTable(Suite& suite, const Context& context);
void CheckPropertyOperations(Suite& suite, const Context& context);
void CheckRuntimeLifecycle(Suite& suite, const Context& context);
void CheckStep(Suite& suite, const Context& context);
void CheckControl(Suite& suite, const Context& context);
void CheckActionCodes(Suite& suite, const Context& context);
void CheckRobustness(Suite& suite, const Context& context);
void CheckAllocations(Suite& suite, const Context& context);

} // namespace orvant::mvxhost::validate
