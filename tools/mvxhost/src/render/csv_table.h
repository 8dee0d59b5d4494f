#pragma once
// The run as CSV tables, written row by row as the run goes.

#include "picture/text_sink.h"
#include "picture/trajectory.h"

#include <array>
#include <cstddef>

namespace orvant::mvxhost::render {

// One line per step, `step,x,y,moving`, with the header first; `\n` line ends. Detailed, the
// same four columns, then what the get codes read after the step's Move, in the settings'
// units: radius (pixels), angle (degrees), angularVelocity (degrees per 50 steps),
// spiralVelocity (pixels per 50 steps). Rows are made in a buffer of its own and handed on
// whole. In a run of several objects each row starts with its object's number, under the
// header "object,step,...": one table holds every object's rows, one object's after another's.
class CsvTable : public picture::RunSink {
public:
    enum class Columns { Plain, Detailed };
    CsvTable(picture::TextSink& out, Columns columns) : out_(out), columns_(columns) {}

    // The rows that follow are object `object`'s (from 1); the header, with its object column,
    // is written before the first object's. Object 0, the default, is a run of one: no column.
    void ForObject(std::uint32_t object) { object_ = object; }

    void Start(const picture::Readback& initial) override;
    void Step(const picture::StepResult& step, scenario::StepEvent kind) override;
    void Finish() override;

private:
    static constexpr std::size_t RowRoom = 9 * 12; // nine numbers, each with its comma
    void Hand();

    picture::TextSink& out_;
    Columns columns_;
    std::uint32_t object_ = 0;
    bool headerWritten_ = false;
    std::array<char, 1 << 15> buffer_{};
    std::size_t used_ = 0;
};

} // namespace orvant::mvxhost::render
