#include "replay/other_team_vehicles.h"

#include <algorithm>

#include "replay/vehicle_row_fields.h"

namespace vantrel {

namespace {

bool resultsHoldVehicleMissingFromStart(const json::Value& startVehicles, const json::Value& resultVehicles) {
    return std::ranges::any_of(resultVehicles.members(),
                               [&](const json::Member& m) { return !startVehicles.find(m.name); });
}

// Of each vehicle only what the rows read and the key of its player are built.
JsonText parseVehiclesObject(const QByteArray& text) {
    json::MemberSelection selection;
    selection.innerDepth = 2;
    selection.innerNames = VehicleRowFields::startNames();
    return json::parseSelected(text, selection);
}

}  // namespace

std::size_t AppendOtherTeamVehicles(json::Value& startVehicles, const QByteArray& slot2,
                                    const json::Value& resultVehicles) {
    // Most battles list every vehicle in the start record: slot 2 is then never parsed.
    if (!startVehicles.isObject() || !resultVehicles.isObject() ||
        !resultsHoldVehicleMissingFromStart(startVehicles, resultVehicles))
        return 0;
    JsonText vehicles = parseVehiclesObject(slot2);
    if (!vehicles || !vehicles->isObject()) return 0;
    std::size_t appended = 0;
    for (json::Member& vehicle : vehicles->members()) {
        if (startVehicles.find(vehicle.name) || !resultVehicles.find(vehicle.name)) continue;
        startVehicles.append(vehicle.name, std::move(vehicle.value));
        ++appended;
    }
    return appended;
}

}  // namespace vantrel
