#include "csv_table.h"

#include "format.h"

namespace render {

std::string csvTable(const run::Trajectory& trajectory) {
    std::string text = "step,x,y,moving\n";
    for (const run::StepResult& step : trajectory.steps) {
        text += format("%u,%d,%d,%d\n", static_cast<unsigned>(step.step), static_cast<int>(step.x),
                       static_cast<int>(step.y), static_cast<int>(step.moving));
    }
    return text;
}

} // namespace render
