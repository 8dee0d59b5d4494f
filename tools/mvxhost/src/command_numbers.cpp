// Reading the whole numbers of a command line.
#include "command_numbers.h"

#include "failure.h"
#include "scenario/number_text.h"

namespace {

// The scenario's one syntax of whole numbers, its refusal naming `what`.
std::int64_t ParseWhole(const std::string& what, const std::string& text, std::int64_t minimum,
                        std::int64_t maximum) {
    const scenario::Parsed<std::int64_t> number = scenario::ParseWhole(text, minimum, maximum);
    if (!number.Ok()) {
        throw Failure(what + ": " + number.problem);
    }
    return number.value;
}

} // namespace

std::int32_t ParseInteger(const std::string& what, const std::string& text) {
    return static_cast<std::int32_t>(ParseWhole(what, text, INT32_MIN, INT32_MAX));
}

std::uint32_t ParseUnsigned(const std::string& what, const std::string& text) {
    return static_cast<std::uint32_t>(ParseWhole(what, text, 0, UINT32_MAX));
}
