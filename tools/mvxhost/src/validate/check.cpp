// Checks, the suite that chooses and runs them, and the lines they print.
#include "validate/check.h"

#include "module_calls/call_probe.h"
#include "platform/clock.h"

#include <cstdio>

namespace orvant::mvxhost::validate {
namespace {

// A printed FAIL line shows this many details, then one "..." however many more follow.
constexpr int PrintedDetails = 3;
// A report keeps this many of a check's failures, and says how many more there were.
constexpr int RecordedDetails = 100;
// The suite constructed last. ReportFatal is static and reaches the running check's name and the
// counts through this pointer.
Suite* runningSuite = nullptr;

// One 32-bit number from a check's whole name, so that its generator does not depend on which
// other checks ran before it.
std::uint32_t NameHash(const std::string& text) {
    // This is 32-bit FNV-1a, with the product wrapping as unsigned arithmetic does. The cast to an
    // unsigned byte below keeps characters above 127 from being sign-extended into the upper bits.
    std::uint32_t hash = 2166136261u;
    for (char byte : text) {
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
    }
    return hash;
}

// A word as a POSIX shell reads it back: in single quotes, each quote closed and escaped.
std::string ShellWord(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        // A single quote cannot be escaped inside single quotes, so it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A pattern's characters that stand for themselves in a replayed --only.
std::string LiteralPattern(const std::string& text) {
    std::string pattern;
    for (char c : text) {
        // Patterns have no escape character, so a wildcard in a name is replaced by '?', which
        // matches that one character: "2 * 3" becomes "2 ? 3".
        pattern += (c == '*' || c == '?') ? '?' : c;
    }
    return pattern;
}

} // namespace

std::string Describe(std::int32_t value) {
    return std::to_string(value);
}

std::string Describe(std::uint32_t value) {
    // Small values read best in decimal alone: 65535 prints plainly, while 65536 also gets its
    // hexadecimal form.
    return value < 0x10000 ? std::to_string(value)
                           : std::to_string(value) + " (" + Hex(value) + ")";
}

std::string Describe(std::int64_t value) {
    return std::to_string(value);
}

std::string Describe(long value) {
    return std::to_string(value);
}

std::string Describe(const void* value) {
    // Only the low 32 bits of the address are shown.
    return value == nullptr
               ? std::string("null")
               : Hex(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(value)));
}

std::string Describe(const std::string& value) {
    return "\"" + value + "\"";
}

std::string Describe(const char* value) {
    // Null is handled first because building a std::string from it is undefined.
    return value == nullptr ? std::string("null") : Describe(std::string(value));
}

// Keeps three tallies with different limits. After five failures details_ holds three texts and
// one "...", lines_ holds all five and failures_ is 5; beyond 100 only the count grows.
void Check::Fail(const std::string& detail) {
    if (failures_ < PrintedDetails) {
        details_ += (details_.empty() ? "" : "; ") + detail;
    } else if (failures_ == PrintedDetails) {
        details_ += "; ...";
    }
    if (failures_ < RecordedDetails) {
        lines_.push_back(detail);
    }
    ++failures_;
}

// Ignores both limits, so that the detail leads the printed line even when ordinary failures have
// already filled it. The count and the lines grow together, which keeps the "more" figure in
// Execute right.
void Check::FailFirst(const std::string& detail) {
    details_ = details_.empty() ? detail : detail + "; " + details_;
    lines_.insert(lines_.begin(), detail);
    ++failures_;
}

bool MatchesPattern(const std::string& pattern, const std::string& text) {
    // The classic two-pointer match with one backtracking point for the last `*`.
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = std::string::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starText = t;
        } else if (starAt != std::string::npos) {
            // On a mismatch the last star takes one more character and matching resumes just after
            // it. For "a*c" on "abcbc" the star first takes "b", then "bc", then "bcb", after
            // which the final "c" fits.
            p = starAt + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up, and stars left over may match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

Suite::Suite(const Selection& selection) : selection_(selection) {
    runningSuite = this;
}

// Changes only the name and the header; counts and records carry on, so the summary covers all
// suites begun on this object.
void Suite::Begin(const std::string& name, const std::string& about) {
    suiteName_ = name;
    header_ = name + " suite: " + about;
}

int Suite::Scaled(int atDefaultLevel) const {
    // Levels 1 to 5: a tenth, a third, as given, four and sixteen times as many.
    static constexpr int Numerators[] = {1, 1, 1, 4, 16};
    static constexpr int Denominators[] = {10, 3, 1, 1, 1};
    // The level must lie between MinimumLevel and MaximumLevel, because it indexes the two tables
    // directly.
    const int index = selection_.level - MinimumLevel;
    // Multiplying first keeps the precision: 100 at level 2 gives 33. A count of 5 at level 1
    // gives 0, which the next line raises to 1 so that no random check runs empty.
    const int scaled = atDefaultLevel * Numerators[index] / Denominators[index];
    return scaled > 0 ? scaled : 1;
}

bool Suite::Chosen(const std::string& id) const {
    bool chosen = selection_.only.empty();
    for (const std::string& pattern : selection_.only) {
        chosen = chosen || MatchesPattern(pattern, id);
    }
    // Applied after the --only patterns, so a check matched by both is skipped.
    for (const std::string& pattern : selection_.skip) {
        chosen = chosen && !MatchesPattern(pattern, id);
    }
    return chosen;
}

std::string Suite::ReplayLine(const std::string& id) const {
    // Level and seed are repeated because they fix the number of cases and their values; without
    // them the replay could take a different course.
    return "mvxhost validate " + ShellWord(selection_.modulePath) + " --suite " + suiteName_ +
           " --level " + std::to_string(selection_.level) + " --seed " +
           std::to_string(selection_.seed) + " --only " + ShellWord(LiteralPattern(id));
}

void Suite::Run(const std::string& name, const Body& body) {
    // The empty replay text is what tells Execute that this check is not random.
    Execute(name, body, std::string());
}

void Suite::RunRandom(const std::string& name, const RandomBody& body) {
    // The suite's name is hashed too, so checks of the same name in two suites draw different
    // cases.
    std::seed_seq seeds{selection_.seed, NameHash(suiteName_ + "/" + name)};
    RunSeeded(name, std::mt19937(seeds), body);
}

void Suite::RunRandom(const std::string& name, std::uint32_t offset, const RandomBody& body) {
    RunSeeded(name, std::mt19937(selection_.seed + offset), body);
}

void Suite::RunSeeded(const std::string& name, std::mt19937 random, const RandomBody& body) {
    Execute(
        name, [&](Check& c) { body(c, random); }, ReplayLine(suiteName_ + "/" + name));
}

// The one path by which checks are filtered, listed, run and recorded. Checks not chosen leave no
// trace in counts or records.
void Suite::Execute(const std::string& name, const std::function<void(Check&)>& body,
                    const std::string& replay) {
    const std::string id = suiteName_ + "/" + name;
    if (!Chosen(id)) {
        return;
    }
    if (selection_.list) {
        std::printf("%s%s\n", id.c_str(), replay.empty() ? "" : " (random)");
        ++listed_;
        return;
    }
    if (!header_.empty()) {
        // Said before the suite's first chosen check, so that a suite none is chosen from is
        // not named.
        std::printf("%s\n", header_.c_str());
        header_.clear();
    }
    // Set before the body runs, so that ReportFatal can name this check if the host faults;
    // cleared at the end.
    current_ = name;
    // The fault count runs on through the whole process, so this check's share is the difference,
    // and its first fault sits at index faultsBefore.
    const int faultsBefore = module_calls::CallFaultCount();
    const double started = platform::SecondsNow();
    Check check;
    body(check);
    const double seconds = platform::SecondsNow() - started;
    const int faults = module_calls::CallFaultCount() - faultsBefore;
    if (faults > 0) {
        std::string text = module_calls::DescribeFault(module_calls::CallFaultAt(faultsBefore),
                                                       module_calls::FaultTelling::ArgumentWords);
        if (faults > 1) {
            text += " (and " + std::to_string(faults - 1) + " more faulty calls)";
        }
        // Must come before the result is read below, so that a faulty call fails a check whose
        // expectations all held.
        check.FailFirst(text);
    }
    CheckRecord record{suiteName_, name, check.Passed(), seconds, check.Lines(), std::string()};
    if (check.Passed()) {
        ++passed_;
        std::printf("ok  %s\n", name.c_str());
    } else {
        ++failed_;
        std::printf("FAIL %s: %s\n", name.c_str(), check.Details().c_str());
        if (!replay.empty()) {
            std::printf("     replay: %s\n", replay.c_str());
            record.replay = replay;
        }
        // With 250 failures and 100 kept lines, the record ends in "... and 150 more".
        if (check.Failures() > static_cast<int>(check.Lines().size())) {
            record.failures.push_back(
                "... and " + std::to_string(check.Failures() - check.Lines().size()) + " more");
        }
    }
    records_.push_back(record);
    // Flushed after each check, so the finished lines are out even if a later check brings the
    // process down.
    std::fflush(stdout);
    current_.clear();
}

void Suite::PrintSummary() const {
    if (selection_.list) {
        std::printf("%d %s\n", listed_, listed_ == 1 ? "check" : "checks");
    } else {
        std::printf("%d passed, %d failed\n", passed_, failed_);
    }
    std::fflush(stdout);
}

void Suite::ReportFatal(std::uint32_t exceptionCode) {
    if (runningSuite == nullptr) {
        std::fprintf(stderr, "mvxhost: fatal exception %s\n", Hex(exceptionCode).c_str());
        return;
    }
    std::printf("FAIL %s: the host itself faulted (exception %s)\n",
                runningSuite->current_.empty() ? "validate" : runningSuite->current_.c_str(),
                Hex(exceptionCode).c_str());
    // The interrupted check never reached the counting in Execute, so it is added to the failures
    // here.
    std::printf("%d passed, %d failed\n", runningSuite->passed_, runningSuite->failed_ + 1);
    std::fflush(stdout);
}

} // namespace orvant::mvxhost::validate
