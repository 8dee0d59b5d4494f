// Searching for the band's edge on a runtime movement of the session's definition.
#include "info/band_edge.h"

#include "contract/property_table.h"
#include "contract/stored_record.h"
#include "session/hosted_movement.h"
#include "session/stored_record_file.h"

namespace orvant::mvxhost::info {
namespace {

namespace props = contract::props;

} // namespace

scenario::BandSettings BandSettings(const session::MovementSession& session) {
    scenario::BandSettings settings;
    // The start state is read from the saved record, not through Setting: a flags word that is not
    // exactly MoveAtStartFlag counts as stopped, even one that has further bits set.
    settings.startsStopped =
        session::RecordWord(session::SavedRecord(session), contract::record::FlagsOffset) !=
        contract::record::MoveAtStartFlag;
    settings.radius = static_cast<std::uint32_t>(session.Setting(props::PropRadius));
    settings.spiralVelocity = session.Setting(props::PropSpiralVelocity);
    settings.minSpiralRadius = session.Setting(props::PropMinSpiralRadius);
    settings.maxSpiralRadius = session.Setting(props::PropMaxSpiralRadius);
    settings.onCompletion = session.Setting(props::PropOnCompletion);
    return settings;
}

scenario::BandEdge FindBandEdge(const session::MovementSession& session,
                                const scenario::BandSettings& settings, std::uint32_t maxSteps) {
    // BandEdgeMeaning calls this for a spiral velocity of 0 too, and the default edge answers it
    // without running the module.
    if (settings.spiralVelocity == 0) {
        return scenario::BandEdge{}; // no spiral: no runtime movement to make
    }
    session::HostedMovement searched(session);
    const scenario::BandEdge edge = scenario::FindBandEdge(searched, settings, maxSteps);
    // The edge is already held by value, so the movement can be reset first; the fault check then
    // also covers faults raised during the reset.
    searched.movement.Reset();
    session.RequireNoFaults();
    return edge;
}

} // namespace orvant::mvxhost::info
