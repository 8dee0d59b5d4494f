#pragma once
// The reports of a validate run that CI reads: JSON and JUnit XML.

#include "validate/check.h"

#include <string>
#include <vector>

namespace orvant::mvxhost::validate {

enum class ReportFormat { Json, Junit };

struct ReportRequest {
    ReportFormat format;
    std::string path;
};

// Every check that ran, with its suite, result, time and failure lines, and the counts of the
// summary line.
std::string JsonReport(const std::string& modulePath, const Selection& selection,
                       const std::vector<CheckRecord>& records);
// One <testsuite> per suite, one <testcase> per check, its failure lines in <failure>.
std::string JunitReport(const std::string& modulePath, const std::vector<CheckRecord>& records);

// Writes each report through a temporary file beside it; a Failure says which cannot be.
void WriteReports(const std::vector<ReportRequest>& requests, const std::string& modulePath,
                  const Selection& selection, const std::vector<CheckRecord>& records);

} // namespace orvant::mvxhost::validate
