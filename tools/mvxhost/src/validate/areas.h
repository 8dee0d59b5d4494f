#pragma once
// The areas of the validate suite.

#include "validate/check.h"
#include "validate/fixtures.h"

// The binary-contract suite, one function per area of the contract.
namespace validate {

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
// Runs with the module not loaded: loads and frees it itself.
void CheckReloading(Suite& suite, const std::string& modulePath);

} // namespace validate
