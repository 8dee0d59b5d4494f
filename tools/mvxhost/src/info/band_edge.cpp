// Searching for the band's edge on a runtime movement of the session's definition.
#include "info/band_edge.h"

#include "contract/property_table.h"
#include "contract/stored_record.h"
#include "session/hosted_movement.h"
#include "session/stored_record_file.h"

namespace info {
namespace {

namespace props = contract::props;

} // namespace

scenario::BandSettings bandSettings(const session::MovementSession& session) {
    scenario::BandSettings settings;
    settings.startsStopped =
        session::recordWord(session::savedRecord(session), contract::record::FlagsOffset) !=
        contract::record::MoveAtStartFlag;
    settings.radius = static_cast<std::uint32_t>(session.setting(props::PropRadius));
    settings.spiralVelocity = session.setting(props::PropSpiralVelocity);
    settings.minSpiralRadius = session.setting(props::PropMinSpiralRadius);
    settings.maxSpiralRadius = session.setting(props::PropMaxSpiralRadius);
    settings.onCompletion = session.setting(props::PropOnCompletion);
    return settings;
}

scenario::BandEdge findBandEdge(const session::MovementSession& session,
                                const scenario::BandSettings& settings, std::uint32_t maxSteps) {
    if (settings.spiralVelocity == 0) {
        return scenario::BandEdge{}; // no spiral: no runtime movement to make
    }
    session::HostedMovement searched(session);
    const scenario::BandEdge edge = scenario::FindBandEdge(searched, settings, maxSteps);
    searched.movement.reset();
    session.requireNoFaults();
    return edge;
}

} // namespace info
