#pragma once
// The validate command's line.

#include "validate/check.h"
#include "validate/report.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::validate {

inline constexpr std::uint32_t DefaultSeed = 20060618;
inline constexpr const char* ContractSuite = "contract";
inline constexpr const char* CircularSuite = "circular";

struct ValidateOptions {
    Selection selection;
    std::vector<ReportRequest> reports;
};

// The module's path, then --seed N, --level N, --suite NAME, --only PATTERN, --skip PATTERN
// (each may be repeated), --list, --report json|junit FILE; a Failure otherwise.
ValidateOptions ParseValidateOptions(const std::vector<std::string>& args);

} // namespace orvant::mvxhost::validate
