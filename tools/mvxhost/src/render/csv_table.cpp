// The run as CSV tables, the plain one and the one with the get codes' read-backs.
#include "render/csv_table.h"

#include "scenario/limits.h"

#include <cstdint>
#include <cstring>

namespace render {
namespace {

// Decimal digits as printf's %u and %d write them, without its locale or its parsing of a
// pattern: a million rows are most of a run's cost otherwise.
char* Unsigned(char* out, std::uint32_t value) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        *out++ = digits[--count];
    }
    return out;
}

char* Signed(char* out, std::int32_t value) {
    if (value < 0) {
        *out++ = '-';
        return Unsigned(out, 0U - static_cast<std::uint32_t>(value));
    }
    return Unsigned(out, static_cast<std::uint32_t>(value));
}

} // namespace

void CsvTable::Start(const run::Readback& /*initial*/) {
    std::string text = scenario::CsvHeader;
    if (columns_ == Columns::Detailed) {
        text += ",radius,angle,angularVelocity,spiralVelocity";
    }
    text += '\n';
    out_.Write(text);
}

void CsvTable::Step(const run::StepResult& step) {
    if (used_ + RowRoom > buffer_.size()) {
        Hand();
    }
    char* out = buffer_.data() + used_;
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

} // namespace render
