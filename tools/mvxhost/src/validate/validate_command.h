#pragma once
// The validate command.

#include "validate/validate_options.h"

namespace orvant::mvxhost::validate {

// Runs the chosen suites on the module and writes the reports; returns the process exit code.
int RunValidate(const ValidateOptions& options);

} // namespace orvant::mvxhost::validate
