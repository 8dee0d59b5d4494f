// The JSON and JUnit reports of a validate run.
#include "validate/report.h"

#include "run/output_file.h"
#include "text/xml_text.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace orvant::mvxhost::validate {
namespace {

// The text with every byte that is not part of a well-formed UTF-8 sequence replaced by '?': a
// module's own texts (a name in a Windows code page) reach the failure lines, and neither JSON
// nor XML readers take them as they are.
std::string Utf8(const std::string& text) {
    // Walks the bytes once, copying a whole sequence or replacing one byte on each turn, so i
    // moves forward every time and an empty text gives an empty result.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0x41 gives 1, 0xC3 gives 2
        // because 0xC3 >> 5 is 0x6, and a stray continuation byte such as 0x80 gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The length test comes first, so a sequence cut off by the end of the text is turned down
        // before the loop reads its missing bytes.
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        }
        if (whole) {
            out.append(text, i, length);
            i += length;
        } else {
            // Skipping one byte, not the claimed length, keeps what follows: 0xE9 then "ab" claims
            // three bytes, fails at 'a' and comes out as "?ab".
            out += '?';
            ++i;
        }
    }
    return out;
}

// Returns the text with its quotes around it. Utf8 runs first, so bytes from 0x80 up can be copied
// through unescaped.
std::string JsonString(const std::string& raw) {
    const std::string text = Utf8(raw);
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for a control
        // character in the test against 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Text for XML attributes and content; characters XML 1.0 cannot hold become '?'.
std::string XmlText(const std::string& raw) {
    std::string text = Utf8(raw);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') {
            c = '?';
        }
    }
    return XmlEscaped(text);
}

// Fixed notation keeps exponents out of both reports: 0.00001 is written as 0.000010.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    return text;
}

int FailedCount(const std::vector<CheckRecord>& records) {
    int failed = 0;
    for (const CheckRecord& record : records) {
        failed += record.passed ? 0 : 1;
    }
    return failed;
}

} // namespace

std::string JsonReport(const std::string& modulePath, const Selection& selection,
                       const std::vector<CheckRecord>& records) {
    const int failed = FailedCount(records);
    std::string out = "{\n  \"module\": " + JsonString(modulePath) +
                      ",\n  \"level\": " + std::to_string(selection.level) +
                      ",\n  \"seed\": " + std::to_string(selection.seed) +
                      ",\n  \"passed\": " + std::to_string(records.size() - failed) +
                      ",\n  \"failed\": " + std::to_string(failed) + ",\n  \"checks\": [";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CheckRecord& record = records[i];
        // The comma goes before each element but the first, so the list has no trailing comma and
        // an empty one stays valid JSON.
        out += std::string(i == 0 ? "" : ",") + "\n    {\"suite\": " + JsonString(record.suite) +
               ", \"name\": " + JsonString(record.name) +
               ", \"result\": " + (record.passed ? "\"passed\"" : "\"failed\"") +
               ", \"seconds\": " + Seconds(record.seconds) + ", \"failures\": [";
        for (std::size_t k = 0; k < record.failures.size(); ++k) {
            out += (k == 0 ? "" : ", ") + JsonString(record.failures[k]);
        }
        out += "]";
        // A record without replay text gets no replay key, so a reader must treat the key as
        // optional.
        if (!record.replay.empty()) {
            out += ", \"replay\": " + JsonString(record.replay);
        }
        out += "}";
    }
    return out + "\n  ]\n}\n";
}

std::string JunitReport(const std::string& modulePath, const std::vector<CheckRecord>& records) {
    // Suite names in order of first appearance. Records of one suite need not be adjacent, as the
    // loop further down gathers them by name.
    std::vector<std::string> suites;
    for (const CheckRecord& record : records) {
        if (std::find(suites.begin(), suites.end(), record.suite) == suites.end()) {
            suites.push_back(record.suite);
        }
    }
    double total = 0;
    for (const CheckRecord& record : records) {
        total += record.seconds;
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"" +
                      XmlText("mvxhost validate " + modulePath) + "\" tests=\"" +
                      std::to_string(records.size()) + "\" failures=\"" +
                      std::to_string(FailedCount(records)) + "\" time=\"" + Seconds(total) +
                      "\">\n";
    for (const std::string& suite : suites) {
        // The cases are built apart because the opening testsuite tag, written after the loop,
        // carries the counts and the time that they add up to.
        std::string cases;
        int tests = 0;
        int failures = 0;
        double seconds = 0;
        for (const CheckRecord& record : records) {
            if (record.suite != suite) {
                continue;
            }
            ++tests;
            seconds += record.seconds;
            cases += "    <testcase classname=\"" + XmlText(suite) + "\" name=\"" +
                     XmlText(record.name) + "\" time=\"" + Seconds(record.seconds) + "\"";
            if (record.passed) {
                cases += "/>\n";
                continue;
            }
            ++failures;
            std::string lines;
            for (const std::string& line : record.failures) {
                lines += line + "\n";
            }
            if (!record.replay.empty()) {
                lines += "replay: " + record.replay + "\n";
            }
            // Covers a failed record without failure lines, whose first line would otherwise be
            // read out of range.
            const std::string first = record.failures.empty() ? "failed" : record.failures[0];
            cases += ">\n      <failure message=\"" + XmlText(first) + "\">" + XmlText(lines) +
                     "</failure>\n    </testcase>\n";
        }
        out += "  <testsuite name=\"" + XmlText(suite) + "\" tests=\"" + std::to_string(tests) +
               "\" failures=\"" + std::to_string(failures) + "\" errors=\"0\" time=\"" +
               Seconds(seconds) + "\">\n" + cases + "  </testsuite>\n";
    }
    return out + "</testsuites>\n";
}

void WriteReports(const std::vector<ReportRequest>& requests, const std::string& modulePath,
                  const Selection& selection, const std::vector<CheckRecord>& records) {
    // All or none, each through a temporary name, as run's outputs are.
    std::vector<std::unique_ptr<run::OutputFile>> files;
    // files owns the outputs, and this holds plain pointers to them for CommitAll. They stay valid
    // as files grows, because the objects live on the heap.
    std::vector<run::OutputFile*> outputs;
    for (const ReportRequest& request : requests) {
        files.push_back(std::make_unique<run::OutputFile>(request.path));
        files.back()->Write(request.format == ReportFormat::Json
                                ? JsonReport(modulePath, selection, records)
                                : JunitReport(modulePath, records));
        outputs.push_back(files.back().get());
    }
    // Committing waits until each report is built and written, so an exception from one of those
    // steps leaves the function before this call.
    run::CommitAll(outputs);
}

} // namespace orvant::mvxhost::validate
