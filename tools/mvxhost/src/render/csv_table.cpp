// The run as CSV tables, the plain one and the one with the get codes' read-backs.
#include "render/csv_table.h"

#include "render/format.h"
#include "scenario/limits.h"

namespace render {

std::string CsvTable(const run::Trajectory& trajectory) {
    std::string text = std::string(scenario::CsvHeader) + "\n";
    for (const run::StepResult& step : trajectory.steps) {
        text += Format("%u,%d,%d,%d\n", static_cast<unsigned>(step.step), static_cast<int>(step.x),
                       static_cast<int>(step.y), static_cast<int>(step.moving));
    }
    return text;
}

std::string CsvDetailTable(const run::Trajectory& trajectory) {
    std::string text =
        std::string(scenario::CsvHeader) + ",radius,angle,angularVelocity,spiralVelocity\n";
    for (const run::StepResult& step : trajectory.steps) {
        text +=
            Format("%u,%d,%d,%d,%d,%d,%d,%d\n", static_cast<unsigned>(step.step),
                   static_cast<int>(step.x), static_cast<int>(step.y),
                   static_cast<int>(step.moving), static_cast<int>(step.after.radius),
                   static_cast<int>(step.after.angle), static_cast<int>(step.after.angularVelocity),
                   static_cast<int>(step.after.spiralVelocity));
    }
    return text;
}

} // namespace render
