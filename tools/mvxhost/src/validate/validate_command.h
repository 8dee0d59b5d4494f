#pragma once
// The validate command.

#include <cstdint>
#include <string>

namespace validate {

// Runs the whole suite on the module; returns the process exit code.
int RunValidate(const std::string& modulePath, std::uint32_t seed);

} // namespace validate
