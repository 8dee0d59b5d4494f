// The run as CSV tables, the plain one and the one with the get codes' read-backs.
#include "render/csv_table.h"

#include "scenario/limits.h"

#include <cstdint>
#include <cstring>

namespace orvant::mvxhost::render {
namespace {

// Decimal digits as printf's %u and %d write them, without its locale or its parsing of a
// pattern, two digits at a time: a million rows are most of a run's cost otherwise.
constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                              "34353637383940414243444546474849"
                              "50515253545556575859606162636465666768697071727374757677787980818283"
                              "84858687888990919293949596979899";

int DigitCount(std::uint32_t value) {
    int count = 1;
    for (std::uint32_t bound = 10; count < 10 && value >= bound; bound *= 10) {
        ++count;
    }
    return count;
}

char* Unsigned(char* out, std::uint32_t value) {
    char* const end = out + DigitCount(value);
    char* at = end;
    while (value >= 100) {
        const std::uint32_t pair = value % 100;
        value /= 100;
        at -= 2;
        std::memcpy(at, DigitPairs + 2 * pair, 2);
    }
    if (value >= 10) {
        std::memcpy(at - 2, DigitPairs + 2 * value, 2);
    } else {
        at[-1] = static_cast<char>('0' + value);
    }
    return end;
}

char* Signed(char* out, std::int32_t value) {
    if (value < 0) {
        *out++ = '-';
        return Unsigned(out, 0U - static_cast<std::uint32_t>(value));
    }
    return Unsigned(out, static_cast<std::uint32_t>(value));
}

} // namespace

void CsvTable::Start(const picture::Readback& /*initial*/) {
    if (headerWritten_) {
        return;
    }
    headerWritten_ = true;
    std::string text = object_ == 0 ? "" : "object,";
    text += scenario::CsvHeader;
    if (columns_ == Columns::Detailed) {
        text += ",radius,angle,angularVelocity,spiralVelocity";
    }
    text += '\n';
    out_.Write(text);
}

void CsvTable::Step(const picture::StepResult& step, scenario::StepEvent /*kind*/) {
    if (used_ + RowRoom > buffer_.size()) {
        Hand();
    }
    char* out = buffer_.data() + used_;
    if (object_ != 0) {
        out = Unsigned(out, object_);
        *out++ = ',';
    }
    out = Unsigned(out, step.step);
    *out++ = ',';
    out = Signed(out, step.x);
    *out++ = ',';
    out = Signed(out, step.y);
    *out++ = ',';
    out = Signed(out, step.moving);
    if (columns_ == Columns::Detailed) {
        for (const std::int32_t value : {step.after.radius, step.after.angle,
                                         step.after.angularVelocity, step.after.spiralVelocity}) {
            *out++ = ',';
            out = Signed(out, value);
        }
    }
    *out++ = '\n';
    used_ = static_cast<std::size_t>(out - buffer_.data());
}

void CsvTable::Finish() {
    Hand();
}

void CsvTable::Hand() {
    out_.Write(buffer_.data(), used_);
    used_ = 0;
}

} // namespace orvant::mvxhost::render
