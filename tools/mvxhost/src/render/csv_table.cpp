#include "render/csv_table.h"

#include "render/format.h"

namespace render {

std::string csvTable(const run::Trajectory& trajectory) {
    std::string text = "step,x,y,moving\n";
    for (const run::StepResult& step : trajectory.steps) {
        text += format("%u,%d,%d,%d\n", static_cast<unsigned>(step.step), static_cast<int>(step.x),
                       static_cast<int>(step.y), static_cast<int>(step.moving));
    }
    return text;
}

std::string csvDetailTable(const run::Trajectory& trajectory) {
    std::string text = "step,x,y,moving,radius,angle,angularVelocity,spiralVelocity\n";
    for (const run::StepResult& step : trajectory.steps) {
        text +=
            format("%u,%d,%d,%d,%d,%d,%d,%d\n", static_cast<unsigned>(step.step),
                   static_cast<int>(step.x), static_cast<int>(step.y),
                   static_cast<int>(step.moving), static_cast<int>(step.after.radius),
                   static_cast<int>(step.after.angle), static_cast<int>(step.after.angularVelocity),
                   static_cast<int>(step.after.spiralVelocity));
    }
    return text;
}

} // namespace render
