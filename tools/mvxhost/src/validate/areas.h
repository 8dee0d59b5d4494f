#pragma once
// The areas of the validate suite.

#include "validate/check.h"
#include "validate/fixtures.h"

// The binary-contract suite, one function per area of the contract.
namespace validate {

void checkCatalogue(Suite& suite, const Context& context);
void checkResources(Suite& suite, const Context& context);
void checkDefinition(Suite& suite, const Context& context);
void checkRecord(Suite& suite, const Context& context);
void checkPropValues(Suite& suite, const Context& context);
void checkPropertyTable(Suite& suite, const Context& context);
void checkPropertyOperations(Suite& suite, const Context& context);
void checkRuntimeLifecycle(Suite& suite, const Context& context);
void checkStep(Suite& suite, const Context& context);
void checkControl(Suite& suite, const Context& context);
void checkActionCodes(Suite& suite, const Context& context);
void checkRobustness(Suite& suite, const Context& context);
void checkAllocations(Suite& suite, const Context& context);
// Runs with the module not loaded: loads and frees it itself.
void checkReloading(Suite& suite, const std::string& modulePath);

} // namespace validate
