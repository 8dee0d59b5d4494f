#include "info/band_edge.h"

#include "contract/property_table.h"
#include "contract/stored_record.h"
#include "host/host_object.h"
#include "host/runtime_movement.h"
#include "scenario/action_code.h"
#include "scenario/completion.h"
#include "session/stored_record_file.h"
#include "units/spiral_velocity.h"
#include "usage_error.h"

namespace info {

namespace action = scenario::action;

BandEdge findBandEdge(const session::MovementSession& session, std::uint32_t maxSteps) {
    BandEdge edge;
    const std::int32_t spiral = session.setting(contract::props::PropSpiralVelocity);
    edge.spiralRuns = spiral != 0;
    if (!edge.spiralRuns) {
        return edge;
    }
    const std::uint32_t flags =
        session::recordWord(session::savedRecord(session), contract::record::FlagsOffset);
    edge.startsStopped = flags != contract::record::MoveAtStartFlag;

    const host::Definition& definition = session.definition();
    host::Owned<host::RuntimeMovement> movement(host::RuntimeMovement(definition.createRunMvt()));
    session.requireNoFaults();
    if (!movement) {
        throw UsageError("CreateRunMvt gave no runtime movement");
    }
    host::HostObject object;
    void* record = object.record();
    movement->initialize(definition.object(), record);
    movement->start(record);
    movement->action(record, action::SetOnCompletion,
                     static_cast<std::int32_t>(scenario::Completion::Stop));
    // The step that leaves the band still moves; the one after it is the first that does not.
    for (std::uint32_t step = 1; step <= maxSteps + 1; ++step) {
        object.log().clear();
        if (movement->move(record) == 0) {
            edge.reached = step > 1;
            edge.step = step - 1;
            break;
        }
    }
    if (edge.reached) {
        // Which side: the radius ends up within a step beyond the limit it crossed. Its read-back
        // keeps only 32 bits, so the side comes from the settings, the module having said when.
        const double radius =
            static_cast<std::uint32_t>(session.setting(contract::props::PropRadius)) +
            edge.step * units::PixelsPerStep(spiral);
        const double maximum = session.setting(contract::props::PropMaxSpiralRadius);
        const double minimum = session.setting(contract::props::PropMinSpiralRadius);
        edge.above = radius > maximum || (radius >= minimum && spiral > 0);
    }
    movement.reset();
    session.requireNoFaults();
    return edge;
}

} // namespace info
