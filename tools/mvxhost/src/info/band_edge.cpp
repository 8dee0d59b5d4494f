#include "info/band_edge.h"

#include "contract/property_table.h"
#include "contract/stored_record.h"
#include "host/host_object.h"
#include "host/runtime_movement.h"
#include "session/stored_record_file.h"
#include "usage_error.h"

namespace info {
namespace {

namespace props = contract::props;

// The runtime movement and the host's record of its object, as the band's search steps them.
class SearchedMovement {
public:
    SearchedMovement(const host::RuntimeMovement& movement, host::HostObject& object)
        : movement_(movement), object_(object) {}

    void Start() { movement_.start(object_.record()); }
    std::int32_t Action(std::int32_t code, std::int32_t parameter) {
        return movement_.action(object_.record(), code, parameter);
    }
    // The host's log of what the step reported is not kept: a search may take a million steps.
    std::int32_t Move() {
        object_.log().clear();
        return movement_.move(object_.record());
    }

private:
    const host::RuntimeMovement& movement_;
    host::HostObject& object_;
};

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
    const host::Definition& definition = session.definition();
    host::Owned<host::RuntimeMovement> movement(host::RuntimeMovement(definition.createRunMvt()));
    session.requireNoFaults();
    if (!movement) {
        throw UsageError("CreateRunMvt gave no runtime movement");
    }
    host::HostObject object;
    movement->initialize(definition.object(), object.record());
    SearchedMovement searched(*movement, object);
    const scenario::BandEdge edge = scenario::FindBandEdge(searched, settings, maxSteps);
    movement.reset();
    session.requireNoFaults();
    return edge;
}

} // namespace info
