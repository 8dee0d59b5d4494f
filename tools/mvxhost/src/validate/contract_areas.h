#pragma once
// The contract suite: what every movement module of this host must do, read from the module's
// own answers; no number in it comes from one movement.

#include "validate/check.h"
#include "validate/fixtures.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::validate {

void CheckContractCatalogue(Suite& suite, module_calls::Module& module);
// The identifiers the catalogue offers, each once.
std::vector<std::uint32_t> OfferedMovements(const module_calls::Module& module);

// Each of these runs on the movement `context.movementId` names.
void CheckContractDefinition(Suite& suite, const Context& context);
void CheckContractSheet(Suite& suite, const Context& context);
void CheckContractRecord(Suite& suite, const Context& context);
void CheckContractRuntime(Suite& suite, const Context& context);

// Runs with the module not loaded: loads and frees it itself.
void CheckReloading(Suite& suite, const std::string& modulePath);

} // namespace orvant::mvxhost::validate
